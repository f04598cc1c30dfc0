// The garage's swipe input: the direction flags from the "Mouse X" axis, one bike per drag
// on the drag surface, and the bike browser's camera heading for the bike in view.
#include <engine/object.h>

#include <vector>

#include "frontend/bikeshandler.h"
#include "frontend/inputcheck.h"
#include "frontend/slideforike.h"
#include "game_fixture.h"

namespace {

class BikeBrowserTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    camera = eng::GameObject::create("browserCam");
    auto* host = eng::GameObject::create("browser");
    for (int k = 0; k < kBikes; ++k) {
      points.push_back(eng::GameObject::create("point" + std::to_string(k)));
      points.back()->transform().set_position({k * 6.0f, 1.5f, -5});
      bikes.push_back(eng::GameObject::create("bike" + std::to_string(k)));
    }
    flags = &host->add_component<inputcheck>();
    browser = &host->add_component<bikeshandler>();
    browser->bikes = bikes;
    browser->cameraPositions = points;
    browser->cameraTransform = camera;
    camera->transform().set_position(points[0]->transform().position());
    surface = &host->add_component<slideforike>();
    frames(1);
  }
  static constexpr int kBikes = 8;
  eng::GameObject* camera = nullptr;
  std::vector<eng::GameObject*> points, bikes;
  inputcheck* flags = nullptr;
  bikeshandler* browser = nullptr;
  slideforike* surface = nullptr;
};

TEST_F(BikeBrowserTest, AxisAtZeroKeepsTheLastDirection) {
  struct Step {
    float axis;
    bool right, left;
  };
  const Step steps[] = {{0, false, false}, {0.4f, true, false}, {0, true, false},
                        {-2, false, true}, {0, false, true},    {3, true, false}};
  for (const Step& s : steps) {
    flags->take_axis(s.axis);
    EXPECT_EQ(flags->right, s.right) << s.axis;
    EXPECT_EQ(flags->left, s.left) << s.axis;
  }
}

TEST_F(BikeBrowserTest, OneDragSelectsAtMostOneBike) {
  struct Drag {
    std::vector<float> moves;  // horizontal pixels of each drag event
    int index_after;
  };
  const Drag drags[] = {
      {{9, 9, 9, -9, 9}, 0},  // never a single event of 10 pixels
      {{-10}, 1},             // to the left: the next bike
      {{-4, -30, -30}, 2},    // only the first big event counts
      {{12, 40}, 1},          // to the right: the previous bike
      {{25}, 0},
      {{30}, kBikes - 1},  // wraps round
  };
  for (const Drag& d : drags) {
    for (float dx : d.moves) surface->OnDrag({dx, 0});
    surface->OnEndDrag();
    EXPECT_EQ(browser->currentBikeIndex, d.index_after);
  }
}

TEST_F(BikeBrowserTest, CameraHeadsForThePointOfTheBikeInView) {
  surface->OnDrag({-20, 0});
  surface->OnDrag({-20, 0});
  surface->OnEndDrag();
  surface->OnDrag({-20, 0});
  surface->OnEndDrag();
  ASSERT_EQ(browser->currentBikeIndex, 2);
  run_game(8);
  const eng::Vec3 cam = camera->transform().position();
  EXPECT_LT(eng::Vec3::distance(cam, points[2]->transform().position()), 0.05f);
}

TEST_F(BikeBrowserTest, ASwipeFlagStepsOneBikeAndIsTakenOnce) {
  flags->right = true;
  frames(1);
  EXPECT_EQ(browser->currentBikeIndex, 1);
  EXPECT_FALSE(flags->right);
  frames(30);
  EXPECT_EQ(browser->currentBikeIndex, 1) << "no further step without a new swipe";
  flags->left = true;
  run_game(8);  // the camera is near its point again, then takes the swipe
  EXPECT_EQ(browser->currentBikeIndex, 0);
}

}  // namespace

// The garage close-up zooms with two fingers or the mouse wheel, only while it is open, and
// leaves the camera as it found it when it closes.
#include <engine/input.h>
#include <engine/render.h>

#include "frontend/cam_manager.h"
#include "test_frontend_fixture.h"

namespace {

class GarageZoomTest : public FrontendTest {};

TEST_F(GarageZoomTest, CloseUpZoomsAndUnzoomsWhenItCloses) {
  open_menu();
  tap("PlayButton");
  tap("TwoPlayersButton");
  frames(2);
  ASSERT_TRUE(CamManager::Instance);
  eng::Camera* cam = CamManager::Instance->mainCam->get_component<eng::Camera>();
  ASSERT_NE(cam, nullptr);
  const float rest = cam->field_of_view;
  eng::Input* in = eng::Input::get();

  in->inject_wheel(3, {640, 360});  // the list view does not zoom
  frames(2);
  EXPECT_FLOAT_EQ(cam->field_of_view, rest);

  tap("bikeTap");
  ASSERT_TRUE(CamManager::Instance->openSpec);
  in->inject_wheel(2, {640, 360});
  frames(2);
  EXPECT_LT(cam->field_of_view, rest);
  // Two fingers spreading zoom in further, down to the close-up's limit.
  const int a = in->hold_touch_at({560, 300});
  const int b = in->hold_touch_at({720, 300});
  frames(1);
  in->move_touch(a, {300, 300});
  in->move_touch(b, {980, 300});
  frames(1);
  EXPECT_FLOAT_EQ(cam->field_of_view, 24);
  in->release_touch(a);
  in->release_touch(b);
  frames(2);

  tap("specBackBtn");
  EXPECT_FALSE(CamManager::Instance->openSpec);
  EXPECT_FLOAT_EQ(cam->field_of_view, rest);
}

}  // namespace

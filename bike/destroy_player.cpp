/*
 * Turns contacts of the bike into effects on tagged track objects. Chassis callbacks and the
 * wheels' relay meet in hazard_contact(), which picks a touch method by tag once first_touch() has
 * let the object through. That method does the immediate part and, for balls, hurdles and boxes,
 * starts a sequence that waits, cleans up and lowers the flags raised at the touch. The ball and
 * hurdle sequences hold weak pointers, so a hazard removed in the meantime is skipped.
 */
#include "bike/destroy_player.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>

#include <algorithm>
#include <string>

#include "bike/bike_controller.h"
#include "bike/hazard_names.h"
#include "bike/particle_collection.h"
#include "bike/race_link.h"
#include "bike/wheel_contact_relay.h"
#include "state/my_save_data.h"
#include "state/track_tags.h"

namespace {
constexpr float kBallFuse = 0.3f;       // game seconds from the touch to the ball's blast
constexpr float kBallBlastTime = 0.7f;  // then the blast shows this long before it is removed
constexpr float kHurdleBlastTime = 0.7f;
constexpr float kSplinterTime = 0.9f;
// Coins credited by a pickup when the race has no GameManager (its coin indicator adds them
// otherwise).
constexpr int kCoinValue = 10;

void set_drawn(eng::GameObject* obj, bool on) {
  if (auto* d = obj->get_component<eng::Drawable>()) d->set_enabled(on);
}

void show_first_child(eng::GameObject* obj) {
  const auto kids = obj->children();
  if (!kids.empty()) kids.front()->set_active(true);
}

bool has_tag(const eng::GameObject* obj, std::string_view tag) { return obj->tag == tag; }
}  // namespace

void DestroyPlayer::on_start() {
  bike_ = game_object()->get_component<BikeController>();
  // With the default tag this pairs the chassis collider with the balls present at start, so
  // touches of those balls arrive through the wheels. An object spawned later is not covered by
  // this loop.
  if (auto* own = game_object()->get_component<eng::Collider2D>())
    for (eng::GameObject* o : eng::find_objects_with_tag(tagToIgnore))
      if (auto* theirs = o->get_component<eng::Collider2D>())
        eng::Physics2D::ignore_collision(own, theirs);
  // The wheels are bodies of their own: their contacts are passed on by a relay.
  if (bike_)
    for (eng::Rigidbody2D* w : {bike_->frontwheel, bike_->backwheel})
      if (w && !w->game_object()->get_component<WheelContactRelay>())
        w->game_object()->add_component<WheelContactRelay>();
}

// Instance is rewritten on each update, so with several handlers it names the one that updated
// last.
void DestroyPlayer::on_update() { Instance = this; }

void DestroyPlayer::OnCoinCollecting() {
  eng::debug_log(std::string(hazard_names::CoinCollectingLine));
}

void DestroyPlayer::on_collision_enter(const eng::Collision2D& c) {
  hazard_contact(c.game_object, false);
}

void DestroyPlayer::on_trigger_enter(eng::Collider2D& other) {
  hazard_contact(other.game_object(), true);
}

void DestroyPlayer::hazard_contact(eng::GameObject* other, bool trigger) {
  if (!other || other->destroyed() || bike_broken()) return;
  // Solid contacts matter for balls alone; hurdles, boxes and coins are handled as triggers, so a
  // solid contact with one of them ends here.
  if (!trigger) {
    if (has_tag(other, track_tags::Ball) && first_touch(other)) touch_ball(other);
    return;
  }
  // The three tests are made one after the other on the same object.
  if (has_tag(other, track_tags::Hurdle) && first_touch(other)) touch_hurdle(other);
  if (has_tag(other, track_tags::Wooden) && first_touch(other)) touch_box(other);
  // is_player_bike() is asked before first_touch(), so a touch by another rider does not enter the
  // coin in handled_.
  if (has_tag(other, track_tags::Coin) && is_player_bike() && first_touch(other)) touch_coin(other);
}

// Looks the object up by identity and records it when it is new, so a true result is given once
// per object. Callers must therefore test the tag first, or an unrelated contact would use up that
// one chance.
bool DestroyPlayer::first_touch(eng::GameObject* obj) {
  // Entries of freed objects are dropped here, which keeps the list from growing through a long
  // race.
  std::erase_if(handled_, [](const std::weak_ptr<eng::GameObject>& w) { return w.expired(); });
  for (const auto& w : handled_)
    if (w.lock().get() == obj) return false;
  handled_.push_back(eng::World::get().shared(obj));
  return true;
}

// The shared pointer is stored beside the raw one because destroyingObject alone would dangle once
// the object is freed. The next hazard replaces both.
void DestroyPlayer::set_destroying(eng::GameObject* obj) {
  destroying_keep_ = eng::World::get().shared(obj);
  destroyingObject = obj;
}

bool DestroyPlayer::bike_broken() const { return bike_ && bike_->instantiatedBikeBody; }

// A handler without a BikeController counts as the player's.
bool DestroyPlayer::is_player_bike() const {
  return !bike_ || bike_->controltype == BikeController::controlType::PLAYER;
}

void DestroyPlayer::touch_ball(eng::GameObject* ball) {
  set_destroying(ball);
  if (!blastSound) {
    blastSound = true;
    RaceLink::play_sound(hazard_names::Bike_Blast);
  }
  start_sequence(BallSequence(eng::World::get().shared(ball)));
}

void DestroyPlayer::touch_hurdle(eng::GameObject* hurdle) {
  BikeDestroy = true;
  set_destroying(hurdle);
  if (!blastSound) {
    blastSound = true;
    RaceLink::play_sound(hazard_names::Bike_Blast);
  }
  // Only the drawing is switched off: deactivating the hurdle itself would hide its child
  // explosion too.
  set_drawn(hurdle, false);
  show_first_child(hurdle);
  start_sequence(HurdleSequence(eng::World::get().shared(hurdle)));
}

void DestroyPlayer::touch_box(eng::GameObject* box) {
  set_destroying(box);
  if (!woodSound) {
    woodSound = true;
    RaceLink::play_sound(hazard_names::Wooden_Blast);
  }
  // The shared splinters burst where this box stood.
  if (ParticleCollection::Instance && ParticleCollection::Instance->Particle)
    ParticleCollection::Instance->Particle->transform().set_position(box->transform().position());
  // The box's position has to be read before this, and the splinters moved before BoxSequence()
  // enables them.
  eng::destroy(box);
  start_sequence(BoxSequence());
}

void DestroyPlayer::touch_coin(eng::GameObject* coin) {
  if (!RaceLink::collect_coin()) my_SaveData::Coins += kCoinValue;
  RaceLink::play_sound(hazard_names::Coin_Collect);
  // The coin is hidden and its collider disabled rather than destroyed.
  if (auto* c = coin->get_component<eng::CircleCollider2D>()) c->set_enabled(false);
  coin->set_active(false);
}

// Waits 0.3 s, shows the blast, waits another 0.7 s and removes the ball, 1.0 s after the touch.
// The pointer is locked anew after each wait because the ball may have gone while the sequence
// slept.
eng::Sequence DestroyPlayer::BallSequence(std::weak_ptr<eng::GameObject> ball) {
  co_await eng::wait(kBallFuse);
  if (auto b = ball.lock(); b && !b->destroyed()) {
    set_drawn(b.get(), false);
    show_first_child(b.get());
  }
  co_await eng::wait(kBallBlastTime);
  if (auto b = ball.lock()) eng::destroy(b.get());
  // Outside the test above, so the sound is released even if the ball vanished early.
  blastSound = false;
}

eng::Sequence DestroyPlayer::HurdleSequence(std::weak_ptr<eng::GameObject> hurdle) {
  co_await eng::wait(kHurdleBlastTime);
  if (auto h = hurdle.lock()) eng::destroy(h.get());
  // This ends the forced reverse throttle, so it must be reached whether or not the hurdle still
  // exists.
  BikeDestroy = false;
  blastSound = false;
}

eng::Sequence DestroyPlayer::BoxSequence() {
  if (ParticleCollection::Instance) ParticleCollection::Instance->ParticleEnable();
  co_await eng::wait(kSplinterTime);
  woodSound = false;
  if (ParticleCollection::Instance) ParticleCollection::Instance->ParticleDisable();
}

// The tween system: every running tween, advanced once per frame in the after-update hook.
// A tween begins (takes its start and end values and claims its object's position or scale)
// at the request when it has no delay, else when the delay has passed; a "from" tween
// begins at the request, so the object jumps to the given value at once and waits there
// through its delay.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui_rect_transform.h"

namespace eng {

namespace {

// A run counts as finished this close to its length, so 60 frames of 1/60 s end a 1 s tween.
constexpr double kEndSlack = 1e-5;

enum class Channel { position, scale, value };
enum class Goal { to, from, by };

struct Tween {
  TweenId id = 0;
  Channel channel = Channel::value;
  Goal goal = Goal::to;
  TweenParams p;
  GameObject* raw = nullptr;  // for matching only; `obj` says whether it is alive
  std::weak_ptr<GameObject> obj;
  Vec3 start{}, end{};
  bool begun = false;
  bool ui = false;        // the position is a UI element's anchored position
  double delay_left = 0;  // seconds, in the tween's own time base
  double elapsed = 0;     // seconds into the current run
  bool backward = false;  // on the return leg of a ping-pong
  bool dead = false;
  std::function<void(float)> on_value;
  std::function<void()> on_complete;

  bool bound_to(const GameObject* o) const { return raw && raw == o && !obj.expired(); }
};

TweenId next_id() {
  static TweenId id = 0;  // never reused, even across engine restarts in tests
  return ++id;
}

// UI elements are placed by their anchored position (canvas units), not their transform.
Vec3 read_position(const GameObject& o, bool local, bool& ui) {
  if (const auto* rect = o.get_component<RectTransform>()) {
    ui = true;
    return Vec3{rect->anchored_position(), 0};
  }
  ui = false;
  return local ? o.transform().local_position() : o.transform().position();
}

// The request's target: `base` with the given whole value and components put in.
Vec3 target_of(Vec3 base, const std::optional<Vec3>& whole, const TweenParams& p) {
  if (whole) base = *whole;
  if (p.x) base.x = *p.x;
  if (p.y) base.y = *p.y;
  if (p.z) base.z = *p.z;
  return base;
}

class TweenSystem final : public System {
 public:
  void after_update() override { advance(time().delta_time, time().unscaled_delta_time); }
  void scene_unloading() override {
    // A tween bound to no object may hold callbacks into the scene being replaced.
    for (auto& t : tweens_)
      if (!t->raw) t->dead = true;
  }

  /// Moves every tween on by this frame's game and real seconds.
  void advance(float game_dt, float real_dt) {
    const size_t n = tweens_.size();  // tweens made by callbacks start next frame
    for (size_t i = 0; i < n; ++i) {
      Tween& t = *tweens_[i];
      if (t.dead) continue;
      std::shared_ptr<GameObject> owner;
      if (t.raw) {
        owner = t.obj.lock();
        if (!owner || owner->destroyed()) {
          t.dead = true;  // the object is gone: end quietly
          continue;
        }
        if (!owner->active_in_hierarchy()) continue;  // paused while hidden
      }
      double dt = t.p.ignore_time_scale ? real_dt : game_dt;
      if (t.delay_left > 0) {
        t.delay_left -= dt;
        if (t.delay_left > 0) continue;
        dt = -t.delay_left;  // the rest of this frame already counts
        t.delay_left = 0;
      }
      if (!t.begun) begin(t, owner.get());
      if (t.dead) continue;
      t.elapsed += dt;
      step(t, owner.get());
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
  }

  TweenId add(std::unique_ptr<Tween> t) {
    t->id = next_id();
    t->delay_left = t->p.delay;
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    GameObject* o = ref.raw;
    if (ref.goal == Goal::from || ref.p.delay <= 0) begin(ref, o);
    // A zero-length tween with no delay lands at once; it reports completion next frame.
    if (ref.begun && ref.p.time <= 0) apply(ref, o, 1);
    return ref.id;
  }

  Tween* find(TweenId id) {
    for (auto& t : tweens_)
      if (t->id == id && !t->dead) return t.get();
    return nullptr;
  }

  void stop(const GameObject* o) {
    for (auto& t : tweens_)
      if (t->raw == o) t->dead = true;
  }

  int count(const GameObject* o) const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [o](const auto& t) { return !t->dead && t->bound_to(o); }));
  }

 private:
  // Takes the start and end values and ends older tweens animating the same thing.
  void begin(Tween& t, GameObject* o) {
    t.begun = true;
    if (t.channel == Channel::value) return;
    for (auto& other : tweens_) {
      if (other.get() != &t && other->begun && !other->dead && other->channel == t.channel &&
          other->raw == t.raw)
        other->dead = true;
    }
    if (t.channel == Channel::position) {
      const Vec3 now = read_position(*o, t.p.is_local, t.ui);
      const Vec3 given = target_of(now, t.p.position, t.p);
      t.start = t.goal == Goal::from ? given : now;
      t.end = t.goal == Goal::from ? now : given;
    } else {
      const Vec3 now = o->transform().local_scale();
      if (t.goal == Goal::by) {
        t.start = now;
        t.end = now.scaled(target_of({1, 1, 1}, t.p.amount, t.p));
      } else {
        const Vec3 given = target_of(now, t.p.scale, t.p);
        t.start = t.goal == Goal::from ? given : now;
        t.end = t.goal == Goal::from ? now : given;
      }
    }
    if (t.goal == Goal::from) apply(t, o, 0);
  }

  void step(Tween& t, GameObject* o) {
    const double run = t.p.time;
    if (run <= kEndSlack || (t.p.loop == LoopType::none && t.elapsed >= run - kEndSlack)) {
      // Finished (a zero-length loop cannot repeat, so it ends too).
      apply(t, o, 1);
      t.dead = true;
      if (t.on_complete) {
        auto done = std::move(t.on_complete);
        done();
      }
      return;
    }
    while (t.elapsed >= run) {
      t.elapsed -= run;
      if (t.p.loop == LoopType::pingPong) t.backward = !t.backward;
    }
    const float f = static_cast<float>(t.elapsed / run);
    apply(t, o, t.backward ? 1 - f : f);
  }

  void apply(Tween& t, GameObject* o, float f) {
    const float e = ease(t.p.ease, f);
    if (t.channel == Channel::value) {
      if (t.on_value) t.on_value(lerp(t.start.x, t.end.x, e));
      return;
    }
    const Vec3 v = t.start + (t.end - t.start) * e;
    if (t.channel == Channel::scale) {
      o->transform().set_local_scale(v);
    } else if (t.ui) {
      if (auto* rect = o->get_component<RectTransform>()) rect->set_anchored_position(v.xy());
    } else if (t.p.is_local) {
      o->transform().set_local_position(v);
    } else {
      o->transform().set_position(v);
    }
  }

  std::vector<std::unique_ptr<Tween>> tweens_;
};

TweenSystem* tweens() {
  auto* s = Engine::get().system<TweenSystem>();
  if (!s) debug_log("tween: the tween system is not running; request ignored");
  return s;
}

TweenId request(GameObject* obj, const TweenArgs& args, Channel channel, Goal goal) {
  if (!obj || obj->destroyed()) {
    debug_log("tween: request for a missing object ignored");
    return 0;
  }
  TweenSystem* s = tweens();
  if (!s) return 0;
  auto t = std::make_unique<Tween>();
  t->channel = channel;
  t->goal = goal;
  t->p = TweenParams::read(args);
  t->raw = obj;
  t->obj = obj->weak_from_this();
  return s->add(std::move(t));
}

}  // namespace

std::unique_ptr<System> make_tween_system() { return std::make_unique<TweenSystem>(); }

namespace tween {

TweenId move_to(GameObject* obj, const TweenArgs& args) {
  return request(obj, args, Channel::position, Goal::to);
}
TweenId move_from(GameObject* obj, const TweenArgs& args) {
  return request(obj, args, Channel::position, Goal::from);
}
TweenId scale_to(GameObject* obj, const TweenArgs& args) {
  return request(obj, args, Channel::scale, Goal::to);
}
TweenId scale_from(GameObject* obj, const TweenArgs& args) {
  return request(obj, args, Channel::scale, Goal::from);
}
TweenId scale_by(GameObject* obj, const TweenArgs& args) {
  return request(obj, args, Channel::scale, Goal::by);
}

void stop(GameObject* obj) {
  if (!obj) return;
  if (auto* s = Engine::get().system<TweenSystem>()) s->stop(obj);
}

TweenId value(float from, float to, float time, std::function<void(float)> on_value,
              const TweenArgs& options, GameObject* owner) {
  if (owner && owner->destroyed()) return 0;
  TweenSystem* s = tweens();
  if (!s) return 0;
  auto t = std::make_unique<Tween>();
  t->channel = Channel::value;
  t->p = TweenParams::read(options);
  t->p.time = std::max(0.0f, time);
  t->start = {from, 0, 0};
  t->end = {to, 0, 0};
  t->on_value = std::move(on_value);
  if (owner) {
    t->raw = owner;
    t->obj = owner->weak_from_this();
  }
  return s->add(std::move(t));
}

void on_complete(TweenId id, std::function<void()> fn) {
  auto* s = Engine::get().system<TweenSystem>();
  if (Tween* t = s ? s->find(id) : nullptr) t->on_complete = std::move(fn);
}

void cancel(TweenId id) {
  auto* s = Engine::get().system<TweenSystem>();
  if (Tween* t = s ? s->find(id) : nullptr) t->dead = true;
}

bool running(TweenId id) {
  auto* s = Engine::get().system<TweenSystem>();
  return s && s->find(id) != nullptr;
}

int count(const GameObject* obj) {
  auto* s = Engine::get().system<TweenSystem>();
  return s && obj ? s->count(obj) : 0;
}

}  // namespace tween
}  // namespace eng

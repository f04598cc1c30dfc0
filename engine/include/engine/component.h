#pragma once
// Component: one behaviour on a scene object. The engine calls, in this order (see
// engine/FRAME_ORDER.md): on_create (first activation), on_enable (each enable), on_start
// (before the first frame), on_fixed_update (each physics step), on_update (each frame),
// on_late_update (after every frame), on_disable, on_destroy; trigger and collision callbacks
// come from the physics layer after each step. Inactive objects and disabled components get
// no callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sequence.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// The object this component sits on; nullptr once the component is destroyed.
  GameObject* game_object() const { return owner_; }
  /// The owner's transform. Must not be called after destruction.
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  /// Enables or disables; fires on_enable / on_disable when the object is active.
  void set_enabled(bool on);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  bool is_active_and_enabled() const;
  bool destroyed() const { return destroyed_; }
  /// Where this component acts within each per-frame phase (physics step, update, late
  /// update): lower orders first, equal orders in creation order. 0 unless the component sets
  /// another with set_execution_order.
  int execution_order() const { return execution_order_; }

  // --- timed calls by operation name (game time) ---
  /// Makes `fn` callable by name through invoke().
  void register_operation(const std::string& name, std::function<void()> fn);
  bool has_operation(const std::string& name) const;
  /// Calls a registered operation right now; an unknown name logs one debug line.
  void call_operation(const std::string& name);
  /// Calls the named operation after `delay` game seconds.
  void invoke(const std::string& name, float delay);
  /// Calls it after `first` game seconds, then every `period` seconds.
  void invoke_repeating(const std::string& name, float first, float period);
  /// Cancels every pending timed call of this component.
  void cancel_invoke();
  /// Cancels the pending timed calls of one operation.
  void cancel_invoke(const std::string& name);
  bool is_invoking(const std::string& name) const;

  // --- step sequences ---
  /// Starts a sequence; it runs to its first wait right away.
  void start_sequence(Sequence seq);
  /// Ends every running sequence of this component.
  void stop_all_sequences();

  // --- callbacks (override what you need) ---
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  // The three per-frame callbacks: a component that keeps the empty one is not called for
  // that phase again (the first call tells the engine so).
  virtual void on_fixed_update() { idle_phases_ |= kIdleFixed; }
  virtual void on_update() { idle_phases_ |= kIdleUpdate; }
  virtual void on_late_update() { idle_phases_ |= kIdleLate; }
  virtual void on_disable() {}
  virtual void on_destroy() {}
  /// The game's window lost (false) or got back (true) the keyboard focus: the player went to
  /// another program or came back to the game (the return to the foreground). Every enabled
  /// component on an active object hears it, once per change, during the input phase at the
  /// start of the frame.
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_trigger_enter(Collider2D& /*other*/) {}
  // The two stay callbacks: the physics world stops making what it would hand a component
  // that keeps the empty one (the first call tells it so).
  virtual void on_trigger_stay(Collider2D& /*other*/) { idle_stays_ |= kIdleTriggerStay; }
  virtual void on_trigger_exit(Collider2D& /*other*/) {}
  virtual void on_collision_enter(const Collision2D& /*c*/) {}
  virtual void on_collision_stay(const Collision2D& /*c*/) { idle_stays_ |= kIdleCollisionStay; }
  virtual void on_collision_exit(const Collision2D& /*c*/) {}
  /// Whether on_trigger_stay (trigger) or on_collision_stay may do something: false once the
  /// empty one has been called.
  bool hears_stay(bool trigger) const {
    return !(idle_stays_ & (trigger ? kIdleTriggerStay : kIdleCollisionStay));
  }

 protected:
  /// Call in the constructor or in on_create, before the component first acts; for a
  /// component whose work another one reads in the same phase (see engine/FRAME_ORDER.md).
  void set_execution_order(int order);

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;       // on_create has run
  bool started_ = false;       // on_start has run
  bool live_enabled_ = false;  // on_enable delivered and no on_disable since
  bool destroyed_ = false;
  bool pending_destroy_ = false;
  bool awaiting_start_ = false;  // in the world's list of components yet to start
  bool in_live_ = false;         // in the world's list of enabled components with callbacks
  uint64_t seq_ = 0;             // creation order
  int execution_order_ = 0;
  static constexpr uint8_t kIdleFixed = 1, kIdleUpdate = 2, kIdleLate = 4, kIdleAll = 7;
  uint8_t idle_phases_ = 0;  // phases whose callback this component leaves empty
  static constexpr uint8_t kIdleTriggerStay = 1, kIdleCollisionStay = 2;
  uint8_t idle_stays_ = 0;  // stay callbacks this component leaves empty
  std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

}  // namespace eng

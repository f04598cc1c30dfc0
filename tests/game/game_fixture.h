#pragma once
// A fresh headless game per test: fixed seed, an empty in-memory preference store, every
// scene of the game registered. Helpers load a scene, run frames or game seconds, hold touches
// on named objects and find objects.
#include <gtest/gtest.h>

#include <engine/engine.h>
#include <engine/input.h>
#include <engine/log.h>
#include <engine/prefs.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/world.h>

#include <string>

#include "scenes/scene_registry.h"
#include "services/ads_manager.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ads have tests of their own; elsewhere a house ad would cover the pages under test.
    AdsManager::adsOffForRun = true;
    start_headless_game();
  }
  void TearDown() override {
    eng::Engine::get().shutdown();
    eng::prefs().open_memory();
  }

  /// Queues a scene and builds it now (as at the end of a frame).
  void load_scene(const std::string& name) {
    eng::SceneManager::load(name);
    eng::SceneManager::process_pending();
  }
  /// Runs `n` frames of 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0f / 60.0f);
  }
  /// Runs frames until `seconds` of real (unscaled) frame time have passed.
  void run_real(double seconds) {
    double end = eng::time().unscaled_time + seconds;
    while (eng::time().unscaled_time < end - 1e-9) eng::Engine::get().frame(1.0f / 60.0f);
  }
  /// Runs frames until `seconds` of game time have passed (never returns at time scale 0;
  /// gives up after 10 × seconds of real time).
  void run_game(double seconds) {
    double end = eng::time().time + seconds;
    double limit = eng::time().unscaled_time + seconds * 10 + 1;
    while (eng::time().time < end - 1e-9 && eng::time().unscaled_time < limit)
      eng::Engine::get().frame(1.0f / 60.0f);
  }
  /// Runs physics steps one by one: frames of exactly 0.02 s at time scale 1.
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
  }
  /// The one live object with this name (active or not), or nullptr.
  static eng::GameObject* object(const std::string& name) {
    for (auto& o : eng::World::get().objects())
      if (o->name == name && !o->destroyed()) return o.get();
    return nullptr;
  }
  /// Holds a synthetic touch on a named object; returns the touch id (-1: not on screen).
  static int hold(const std::string& name) {
    eng::GameObject* o = object(name);
    return o ? eng::Input::get()->hold_touch_on(o) : -1;
  }
  static void release(int touch_id) { eng::Input::get()->release_touch(touch_id); }
};

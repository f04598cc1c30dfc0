#pragma once
// A fresh headless engine per test: fixed seed, fixed 60 fps frame time, empty world.
#include <gtest/gtest.h>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/world.h>

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log_set_quiet(true);
    eng::EngineOptions o;
    o.headless = true;
    o.seed = 7;
    o.seeded = true;
    eng::Engine::get().init(o);
  }
  void TearDown() override { eng::Engine::get().shutdown(); }

  /// Runs `n` headless frames of 1/60 s.
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(dt);
  }
  /// Runs frames until `seconds` of real time have passed.
  void run_for(double seconds, float dt = 1.0f / 60.0f) {
    int n = static_cast<int>(seconds / dt + 0.5);
    frames(n, dt);
  }
};

#pragma once
// CameraHold: keeps other cameras from drawing while a sequence's own camera shows (the start
// sequence, the intro video). A held camera stays active and enabled — it is still the scene's
// main camera for whoever asks — but draws nothing: it neither clears nor draws any layer.
// Releasing gives back exactly what it had.
#include <vector>

#include <engine/render.h>

class CameraHold {
 public:
  CameraHold() = default;
  CameraHold(const CameraHold&) = delete;
  CameraHold& operator=(const CameraHold&) = delete;
  ~CameraHold() { release(); }

  /// Holds every camera of `cameras` not held yet.
  void hold(const std::vector<eng::Camera*>& cameras);
  /// Gives every held camera back its clearing and its layers.
  void release();
  bool holding() const { return !held_.empty(); }

 private:
  struct Held {
    eng::Camera* camera;
    bool clear;
    uint32_t mask;
  };
  std::vector<Held> held_;
};

#pragma once
// LoopChannel<Player>: what the background player and the loop player share. Each is one
// looping channel (an AudioSource on its own object) reached through its instance(): the live
// player, else the one in the open scene, else a new object of the player's name with a
// channel and the player on it. The channel's mute is the player's.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <memory>
#include <string>
#include <string_view>

template <class Player>
class LoopChannel : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  /// The looping channel on this object (made when the object has none).
  eng::AudioSource* audioSource = nullptr;

  /// The channel's mute.
  bool IsMute() const { return audioSource && audioSource->mute; }
  void IsMute(bool mute) {
    if (audioSource) audioSource->mute = mute;
  }

 protected:
  /// The player: the registered one, else one in the open scene, else a new object named
  /// `object_name` with a channel and the player.
  static Player& find_or_make(std::string_view object_name) {
    if (slot_) return *slot_;
    for (Player* p : eng::find_objects_of_type<Player>())
      if (!p->destroyed()) {
        slot_ = p;
        return *p;
      }
    eng::GameObject* obj = eng::GameObject::create(std::string(object_name));
    // The channel first, so it is there for anyone who looks before the player is created.
    eng::AudioSource& channel = obj->add_component<eng::AudioSource>();
    Player& made = obj->add_component<Player>();
    made.audioSource = &channel;
    slot_ = &made;
    return made;
  }
  /// Registers the first player and finds or makes its looping channel.
  void on_create() override {
    if (!slot_) slot_ = static_cast<Player*>(this);
    if (!audioSource) audioSource = game_object()->template get_component<eng::AudioSource>();
    if (!audioSource) audioSource = &game_object()->template add_component<eng::AudioSource>();
    audioSource->loop = true;
  }
  /// Continues a paused clip, else plays the channel's clip from its beginning.
  void continue_or_play() {
    if (audioSource->is_paused())
      audioSource->unpause();
    else
      audioSource->play();
  }

 private:
  static inline eng::InstanceSlot<Player> slot_;
};

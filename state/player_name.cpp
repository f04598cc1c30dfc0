#include "state/player_name.h"

#include "state/pref_keys.h"

namespace player_name {

std::string shown() {
  std::string name = pref_keys::playername.get();
  return name.empty() ? std::string(kDefault) : name;
}

}  // namespace player_name

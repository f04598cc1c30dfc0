/*
 * Passes the pressed button's `ID` to the reward manager.
 */
#include "rewards/id_setter.h"

#include "rewards/reward_manager.h"

void IdSetter::GetId() { RewardManager::ensure().Ask(ID); }

/*
 * Builds the single accessor on first call and returns it thereafter.
 */
#include "state/my_save_data.h"

my_SaveData& my_SaveData::Instance() {
  static my_SaveData instance;
  return instance;
}

#pragma once
// The ad facade's object and what it shows: its canvas over every scene with the break,
// feature and reward overlays, the reward confirmation panel, the house-ad card and the
// banners on their frames, and the words and pictures of each house-ad campaign (a garage
// bike still to own, the next level to open, the daily reward calendar).
#include "services/ads_manager.h"

/// Makes the run-wide ad facade (with its canvas) if there is none yet; returns it.
AdsManager& ensure_ads_manager();

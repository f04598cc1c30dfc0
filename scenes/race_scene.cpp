#include "scenes/race_scene.h"

#include <engine/audio.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui.h>
#include <engine/ui_text.h>
#include <engine/world.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "audio/clip_library.h"
#include "audio/sound_setup.h"
#include "bike/bike_builder.h"
#include "bike/effects_fire.h"
#include "bike/resetting_image.h"
#include "bike/speedo_meter.h"
#include "bike/touch_controls.h"
#include "bike/track_objects.h"
#include "frontend/ads_view.h"
#include "frontend/level_selection.h"
#include "frontend/mode_selection.h"
#include "race/biker_details.h"
#include "race/custom_lights_handler.h"
#include "race/environment_templates.h"
#include "race/finish_builder.h"  // finish, results and in-race controls
#include "race/game_manager.h"
#include "race/level_builder.h"
#include "race/lighting_manager.h"
#include "race/race_bikes.h"
#include "race/race_camera_lead.h"
#include "race/race_content.h"
#include "race/race_controls_builder.h"  // finish, results and in-race controls
#include "race/race_ghost.h"
#include "race/race_hud.h"
#include "race/race_keys.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "race/race_pages_builder.h"  // finish, results and in-race controls
#include "race/race_recorder.h"
#include "race/race_report.h"
#include "race/rider_icons.h"
#include "race/smooth_follow.h"
#include "race/snow_fall.h"
#include "race/speed_cue.h"
#include "race/start_sequence.h"
#include "race/start_stand_drawing.h"
#include "race/theme_look.h"
#include "race/video_player.h"
#include "race/videocontrol.h"
#include "state/launch_options.h"
#include "state/race_choice.h"
#include "ui/graphics_quality_manager.h"
#include "ui/live_script.h"
#include "ui/system_info_example.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;
namespace ui = eng::ui;

// The race camera rig follows the bike raised by 5 and 5 toward the viewer (SmoothFollow's
// offsets); the race cameras sit on it, at these positions at a standstill (RaceCameraLead
// moves them ahead and out with speed). The first camera is close enough that the bike and
// rider fill about a seventh of the screen's width at 1280 × 720, and only a little ahead of
// the bike: with the lead at race speed the bike rides left of centre (about x 450 of 1280),
// clear of the rank board and distance list in the top-left corner.
constexpr Vec3 kCam1Local{0.5f, -1.3f, -3.7f};
constexpr Vec3 kCam1Euler{17, 0, 0};
constexpr Vec3 kCam2Local{3, 3, -14};
constexpr Vec3 kCam2Euler{22, 0, 0};
constexpr float kRaceFov = 55;
constexpr float kFarClip = 1600;
constexpr float kIntroSeconds = 10.2f;
constexpr int kGarageBikes = 10;
constexpr int kRiderTemplates = 5;

// --- what this build is for -----------------------------------------------------------------

RaceSize race_size_of(int racers) {
  return racers >= 6 ? RaceSize::six : (racers >= 4 ? RaceSize::four : RaceSize::two);
}

GameManager::playVs play_vs_of(int racers) {
  if (racers >= 6) return GameManager::playVs::sixPlayers;
  if (racers >= 4) return GameManager::playVs::fourPlayers;
  return GameManager::playVs::twoPlayers;
}

// The run-wide choices the race reads after the menu is gone. When the race scene is opened
// on its own there is no menu, so the command line seeds them once per run; the slots then
// keep what the race changes (a won level raises the level).
void seed_run_wide_choices() {
  const LaunchOptions& lo = LaunchOptions::get();
  static std::shared_ptr<LevelSelection> level_seed;
  static std::shared_ptr<ModeSelection> mode_seed;
  if (!LevelSelection::_instance.has_value()) {
    level_seed = std::make_shared<LevelSelection>();
    level_seed->levelNumber = lo.level;
    LevelSelection::_instance = level_seed.get();
  }
  if (!ModeSelection::_instance.has_value()) {
    mode_seed = std::make_shared<ModeSelection>();
    mode_seed->noOfRacers = static_cast<ModeSelection::NoOfRacers>(race_size_of(lo.racers));
    ModeSelection::_instance = mode_seed.get();
  }
}

// The race size and level this scene is being built for (the menu's choice, or the command
// line's): only used to place things; GameManager makes the choice itself when it starts.
RaceSize expected_race_size() {
  if (const ReplayFile* replay = RaceRecorder::chosen_replay()) return race_size_of(replay->racers);
  if (race_choice::cameFromMenu && ModeSelection::_instance.has_value())
    return static_cast<RaceSize>(ModeSelection::_instance->noOfRacers);
  return race_size_of(LaunchOptions::get().racers);
}

// --- objects that outlive the scene -----------------------------------------------------------

void ensure_device_objects() {
  if (!GraphicsQualityManager::Instance) {
    GameObject* gq = GameObject::create("GraphicsQualityManager");
    gq->add_component<GraphicsQualityManager>();
  }
  if (!eng::find_object("DeviceInfo")) {
    GameObject* info = GameObject::create("DeviceInfo");
    info->add_component<LiveScript>();
    info->add_component<SystemInfoExample>();
  }
}

// --- cameras ----------------------------------------------------------------------------------

eng::Camera& add_camera(GameObject* o, float depth, LevelTheme theme) {
  auto& cam = o->add_component<eng::Camera>();
  cam.field_of_view = kRaceFov;
  cam.far_clip = kFarClip;
  cam.depth = depth;
  cam.clear = true;
  cam.background = theme_look(theme).sky.bottom;
  cam.culling_mask = ~(1u << kControlsLayer);
  return cam;
}

struct Cameras {
  GameObject* rig = nullptr;
  eng::Camera* cam1 = nullptr;
  eng::Camera* cam2 = nullptr;
};

Cameras build_race_cameras(GameManager& gm, Vec3 start, LevelTheme theme) {
  Cameras c;
  c.rig = GameObject::create("mainCam");
  auto& follow = c.rig->add_component<SmoothFollow>();
  c.rig->transform().set_position({start.x, start.y + follow.y_offSet, start.z - follow.z_offSet});
  GameObject* cam1 = GameObject::create("Cam1", c.rig);
  cam1->tag = std::string(race_names::MainCameraTag);
  cam1->transform().set_local_position(kCam1Local);
  cam1->transform().set_local_euler(kCam1Euler);
  c.cam1 = &add_camera(cam1, 0, theme);
  cam1->add_component<RaceCameraLead>();
  GameObject* cam2 = GameObject::create("Cam2", c.rig);
  cam2->tag = std::string(race_names::MainCameraTag);
  cam2->transform().set_local_position(kCam2Local);
  cam2->transform().set_local_euler(kCam2Euler);
  c.cam2 = &add_camera(cam2, 0, theme);
  cam2->add_component<RaceCameraLead>();
  cam2->set_active(false);
  gm.mainCam = c.rig;
  gm.Cam1 = cam1;
  gm.Cam2 = cam2;
  // The finish cameras are filled by the finish line; named and hidden here.
  for (const char* name : {"finalCam1", "finalCam2"}) {
    GameObject* f = GameObject::create(name);
    f->set_active(false);
    (std::string(name) == "finalCam1" ? gm.finalCam1 : gm.finalCam2) = f;
  }
  return c;
}

Vec3 race_camera_offset(const SmoothFollow& f) {
  return {kCam1Local.x, f.y_offSet + kCam1Local.y, -f.z_offSet + kCam1Local.z};
}

void build_start_sequence(GameManager& gm, const Cameras& cams, const RaceHud& hud, Vec3 start,
                          LevelTheme theme) {
  GameObject* seq = GameObject::create("startCutscene");
  auto& s = seq->add_component<StartSequence>();
  GameObject* cam = GameObject::create("StartCutsceneCam", seq);
  add_camera(cam, 1, theme);
  cam->transform().set_position(start + Vec3{11, 1.6f, -5});
  s.camera = cam;
  s.countdownText = hud.raceCountDownTxt;
  s.raceCameraOffset = race_camera_offset(*cams.rig->get_component<SmoothFollow>());
  s.raceCameraEuler = kCam1Euler;
  s.heldCameras = {cams.cam1, cams.cam2};
  seq->set_active(false);
  gm.startCutscene = seq;
}

// The level-1 intro: a fly-over from high above the finish back along the track to the grid,
// ending where the start sequence begins, with a title card.
void build_intro_video(GameManager& gm, const RaceHud& hud, const LevelFile& level, Vec3 start) {
  GameObject* vid = GameObject::create("CutsceneVid");
  auto& player = vid->add_component<VideoPlayer>();
  vid->add_component<videocontrol>();
  GameObject* cam = GameObject::create("CutsceneCam", vid);
  add_camera(cam, 2, level.theme);
  const float fx = level.finishPoint.x;
  const float fy = level.ground_y(fx).value_or(level.finishPoint.y);
  auto ground = [&](float x) { return level.ground_y(x).value_or(start.y); };
  player.length = kIntroSeconds;
  player.clip = {
      {0.0f, {fx + 14, fy + 26, -40}, {24, -20, 0}},
      {3.2f, {fx * 0.62f, ground(fx * 0.62f) + 16, -30}, {18, -4, 0}},
      {6.6f, {fx * 0.25f, ground(fx * 0.25f) + 10, -22}, {14, 6, 0}},
      {kIntroSeconds, start + Vec3{11, 1.6f, -5}, {4, -52, 0}},
  };
  cam->transform().set_position(player.clip.front().position);
  cam->transform().set_euler(player.clip.front().euler);
  player.camera = cam;
  player.covers = hud.group;

  GameObject* canvas = ui::make_canvas("CutsceneCanvas", 30, eng::CanvasFit::expand);
  canvas->set_parent(vid);
  ui::make_image(canvas, "LetterboxTop", ui::top_strip(64), Color(0, 0, 0, 1));
  ui::make_image(canvas, "LetterboxBottom", ui::bottom_strip(64), Color(0, 0, 0, 1));
  // The skip button is part of the video: the race screen under it is covered while it plays.
  if (hud.skipBtn) hud.skipBtn->set_parent(canvas, false);
  GameObject* title = ui::make_rect(canvas, "IntroTitle", ui::centered({900, 220}, {0, 90}));
  player.title = &title->add_component<eng::CanvasGroup>();
  player.title->alpha = 0;
  static const char* kThemeTitles[] = {"DESERT DASH", "JUNGLE TRAIL", "SNOW PASS"};
  ui::make_text(title, "IntroLevel", "LEVEL 1", 92, ui::at(eng::Align::top, {0, 0}, {900, 110}),
                Color::hex(0xffc93c), eng::Align::center, true);
  ui::make_text(title, "IntroName", kThemeTitles[static_cast<int>(level.theme) % 3], 40,
                ui::at(eng::Align::bottom, {0, 20}, {900, 60}), Color(1, 1, 1), eng::Align::center,
                true);
  vid->set_active(false);
  gm.CutsceneVid = vid;
}

// --- the race's stock: levels, bikes, stands ---------------------------------------------------

void build_levels(GameManager& gm) {
  // Track objects (bike/track_objects.h): balls, hurdles, boxes and coins of each level.
  LevelBuilder::set_track_object_hook(fill_track_objects);
  std::vector<GameObject*>* arrays[3] = {&gm.mode1Levels, &gm.mode2Levels, &gm.mode3Levels};
  for (int s = 0; s < 3; ++s) {
    const RaceSize size = static_cast<RaceSize>(s);
    for (int l = 1; l <= LevelFile::kLevelsPerRaceSize; ++l) {
      char name[32];
      std::snprintf(name, sizeof name, "Level_%s_%02d", std::string(race_size_name(size)).c_str(),
                    l);
      // Filled when the race picks it (GameManager): only the raced level is read and built.
      arrays[s]->push_back(LevelBuilder::build_later(name, size, l));
    }
  }
}

void build_bikes(GameManager& gm, RaceManager& race, const RaceHud& hud, Vec3 start) {
  for (int i = 0; i < kGarageBikes; ++i) {
    GameObject* bike = RaceBikes::player_bike(i);
    bike->transform().set_position(start);
    bike->add_component<SpeedoMeter>();
    if (auto* record = bike->get_component<BikerDetails>())
      record->distanceTxt = hud.playerDistanceTxt;
    bike->set_active(false);
    gm.playerBikes.push_back(bike);
  }
  for (int i = 0; i < kRiderTemplates; ++i) gm.aiBikes.push_back(RaceBikes::rider_template(i));
  race.distanceTxt = hud.distanceTxt;
}

eng::Prefab start_stand_template() {
  return [] {
    GameObject* stand = GameObject::create("startStand");
    stand->add_component<StartStandDrawing>();
    return stand;
  };
}

// --- the controllers ----------------------------------------------------------------------------

void configure_lights(CustomLightsHandler& lights) {
  lights.desertSkybox = theme_look(LevelTheme::desert).sky;
  lights.jungleSkybox = theme_look(LevelTheme::jungle).sky;
  lights.snowSkybox = theme_look(LevelTheme::snow).sky;
  lights.DesertLightingProfile = theme_look(LevelTheme::desert).lighting;
  lights.JungleLightingProfile = theme_look(LevelTheme::jungle).lighting;
  lights.SnowLightingProfile = theme_look(LevelTheme::snow).lighting;
}

void configure_race_manager(RaceManager& race, const RaceDefaults& defaults) {
  race.aiIcons = RiderIcons::icons();
  race.aiPlayerNames.assign(defaults.aiPlayerNames.begin(), defaults.aiPlayerNames.end());
}

void configure_game_manager(GameManager& gm, const RaceDefaults& defaults) {
  const LaunchOptions& lo = LaunchOptions::get();
  gm.levelReward.assign(defaults.levelReward.begin(), defaults.levelReward.end());
  gm.testPlayerName = defaults.testPlayerName;
  // Opened on its own: the scene's own race size, level and bike (from the command line; the
  // level from the run-wide choice it seeded, so a won level moves on).
  gm.PlayVs = play_vs_of(lo.racers);
  gm.levelNumber =
      LevelSelection::_instance.has_value() ? LevelSelection::_instance->levelNumber : lo.level;
  if (const ReplayFile* replay = RaceRecorder::chosen_replay()) gm.levelNumber = replay->level;
  gm.bikeNumber = lo.bike;
  gm.fireEffect = fire_effect_prefab();
}

// Named, hidden holders of the parts other features fill (pages, loading views, the touch
// controls' slot, the resetting image).
void build_placeholders(GameManager& gm) {
  auto hidden = [](const char* name) {
    GameObject* o = GameObject::create(name);
    o->set_active(false);
    return o;
  };
  gm.PausePannel = hidden("PausePannel");
  gm.raceCompletePage = hidden("raceCompletePage");
  gm.levelFReward = hidden("levelFReward");
  gm.homeLoading = hidden("homeLoading");
  gm.loading = hidden("loading");
  gm.staticLoading = hidden("staticLoading");
  gm.UICanvas = hidden("UICanvas");
  gm.resettingImg = hidden("resettingImg");
  build_resetting_image(gm.resettingImg);  // bike/resetting_image.h: the crash's card
  gm.playBg = race_background_channel();   // "BGSoundManager", kept across loads
  gm.playBgSound = audio::race_ambience_clip();
}

}  // namespace

void build_race_scene() {
  ensure_sound_manager();
  ensure_ads_manager();
  environment_templates::register_all();
  register_touch_controls_resource();
  RaceReport::register_section();
  RaceRecorder::register_section();
  RaceGhost::register_section();
  RaceRecorder::begin_race();
  seed_run_wide_choices();
  ensure_device_objects();

  const RaceContent& content = RaceContent::get();
  const ReplayFile* replay = RaceRecorder::chosen_replay();
  const int expected_level =
      replay ? replay->level
             : (LevelSelection::_instance.has_value() ? LevelSelection::_instance->levelNumber : 1);
  const auto level = content.level(expected_race_size(), expected_level);
  const auto first_level = content.level(expected_race_size(), 1);
  const Vec3 start{level->start, 0};

  GameObject* controllers = GameObject::create("RaceControllers");
  controllers->add_component<RaceReport>();
  controllers->add_component<RaceRecorder>();
  controllers->add_component<RaceGhost>();
  auto& race = controllers->add_component<RaceManager>();
  configure_race_manager(race, content.defaults());
  controllers->add_component<LightingManager>();
  configure_lights(controllers->add_component<CustomLightsHandler>());

  GameObject* gm_object = GameObject::create("GameManager");
  auto& gm = gm_object->add_component<GameManager>();
  gm_object->add_component<RaceKeys>();
  configure_game_manager(gm, content.defaults());

  build_levels(gm);
  RaceHud hud = RaceHud::build(LaunchOptions::get().show_fps);
  hud.wire(gm);
  SpeedCue::build(RaceHud::kSortingOrder - 1);
  // The race from the menu writes the level number itself; opened on its own the scene shows
  // the level it was built for.
  if (hud.levelText) hud.levelText->text = std::to_string(gm.levelNumber);
  build_bikes(gm, race, hud, start);

  gm.startStandPrefab = start_stand_template();
  gm.startStand = gm.startStandPrefab();
  gm.startStand->transform().set_position({level->startStand, 0});

  Cameras cams = build_race_cameras(gm, start, level->theme);
  build_start_sequence(gm, cams, hud, start, level->theme);
  build_intro_video(gm, hud, *first_level, start);

  GameObject* snow = GameObject::create("snowParticleEffect");
  snow->add_component<SnowFall>();
  snow->set_active(false);
  gm.snowParticleEffect = snow;
  build_placeholders(gm);

  // Finish, results and in-race controls (race/finish_builder, race_pages_builder,
  // race_controls_builder): the pages take over the placeholders above.
  build_race_pages(gm);
  build_finish_cameras(gm, level->theme);
  build_race_controls(gm, hud);
}

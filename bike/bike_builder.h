#pragma once
// Builders of the racing bikes' object trees. Call them inside the scene build (or let
// eng::instantiate run the prefab): every field is wired before any component's on_create.
//
// The tree of one bike (object names are the BikeController fields they fill):
//   <root>               chassis: Rigidbody2D, BoxCollider2D body, BikeController,
//                        StuntController, BikeAnimator, two WheelJoint2D (front first),
//                        AudioSource (groundedSource)
//     frontwheel         Rigidbody2D + CircleCollider2D, WheelDrawing
//     backwheel          Rigidbody2D + CircleCollider2D, WheelDrawing
//     COM                centre-of-mass marker
//     FSuspension        front fork (placed at the front wheel every step)
//     BWheelRod          rear swing arm (turned toward the rear wheel every step)
//     bikeBody           body panels (BikeDrawing)
//     bikeManChar        the riding rider (RiderDrawing, CharController)
//     dummyChar          the loose rider shown after a crash (hidden)
//     trailObject        exhaust / boost trail (ParticleEmitter, hidden)
//     dirtParticleEffect dust behind the rear wheel (ParticleEmitter)
//     skidTrail          tyre skid trail (SkidTrail)
//     rayCastPivote      origin of the computer rider's terrain probes
//
// Every collider of every bike is in the same negative collision group, so bikes pass through
// each other and still land on the track and hit its objects. The root is built active at the
// origin; set its position (and set it inactive to hold it) before the build closes. The race
// scene adds its own components (BikerDetails, DestroyPlayer …) to the root.
#include <engine/world.h>

namespace eng {
class GameObject;
}

/// Collision group shared by every part of every bike.
inline constexpr int kBikeCollisionGroup = -1;
/// Layer of every bike object (the ground probes skip it).
inline constexpr int kBikeLayer = 9;

/// Object name of the player's bike root.
inline constexpr const char* kPlayerBikeName = "PlayerBike";

/// The player's bike for a garage index (0 to 9; out of range uses 0): that bike's tuning
/// and colours from content/bikes.json, `controltype` PLAYER. Tagged "Player".
eng::GameObject* build_player_bike(int garage_index);

/// A computer rider from rider template 0 to 4 (out of range uses 0): the template's
/// strength, rider and bike colours, riding with the tuning of the template's garage bike,
/// `controltype` AI. Named "AiBike<index>".
eng::GameObject* build_ai_bike(int template_index);

/// The same as a template to copy with eng::instantiate.
eng::Prefab ai_bike_prefab(int template_index);

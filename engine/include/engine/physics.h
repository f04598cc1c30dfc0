#pragma once
// The 2D physics layer in one include: bodies, colliders, wheel joints, queries and the
// contact types handed to the trigger and collision callbacks.
#include "engine/box_collider2d.h"
#include "engine/chain_collider2d.h"
#include "engine/circle_collider2d.h"
#include "engine/collider2d.h"
#include "engine/physics2d.h"
#include "engine/physics_types.h"
#include "engine/physics_world.h"
#include "engine/polygon_collider2d.h"
#include "engine/rigidbody2d.h"
#include "engine/wheel_joint2d.h"

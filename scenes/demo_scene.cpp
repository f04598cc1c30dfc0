#include "scenes/demo_scene.h"

#include <engine/object.h>

void build_demo_scene() { eng::GameObject::create("DemoRoot"); }

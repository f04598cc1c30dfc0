#pragma once
// The stored environment templates, one per theme ("Environment/DesertEnv",
// "Environment/JungleEnv", "Environment/SnowEnv"): each makes a root object carrying the
// theme's scenery. Registered with the world's resources by the race scene.
namespace environment_templates {

/// Registers the three templates (again: registering replaces).
void register_all();

}  // namespace environment_templates

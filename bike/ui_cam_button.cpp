/*
 * Publishes the overlay's component in the class-wide Instance when it starts.
 */
#include "bike/ui_cam_button.h"

void UiCamButton::on_start() { Instance = this; }

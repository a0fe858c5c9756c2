// Everything a window class needs: the form base, every control kind, control arrays and the services.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/containers.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/grid_control.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/services/services.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/value_controls.h"

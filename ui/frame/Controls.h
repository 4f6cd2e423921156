#pragma once

// The layout rows a window is built from: plain data (layout/Layout.h).
#include "layout/Layout.h"
#include "ui/platform/Faces.h"

#pragma once

// The window's faces are the Windows ones ("Times New Roman", "MS Sans Serif"). Maps them to
// installed faces of close metrics so that the captions keep their sizes on any desktop.
// Call once after the application object exists and before any window is created.
void RegisterFontSubstitutions();

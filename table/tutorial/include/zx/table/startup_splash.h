// The start of a run: the product picture shown for a few seconds when
// "Show Splash" is on, then the first-run offer of the tutorial.
#pragma once

namespace zx::table {

class TFormMain;

inline constexpr int SplashSeconds = 3;

// Call once the window is shown. The splash waits for the window's first
// frame; when it ends (or right after that frame without a splash) the
// first-run prompt is queued to the window.
void PostStartupSplash(TFormMain& window, int seconds = SplashSeconds);

} // namespace zx::table

// The pause picture's animation, kept by the view that shows it: the upper
// picture slides 3 pixels a step from its place towards Bounce and back,
// and the lower one blinks every 8th step since it was last painted.
#pragma once

#include <algorithm>

namespace zx::table {

class TPauseAnimation {
public:
    // Bounce: width of the lower pause picture less the upper one.
    void SetBounce(int bounce) { FBounce = bounce; }

    // One step of the animation (a pause tick).
    void Step()
    {
        if (FBounce >= 1)
            FOffset = std::min(FOffset + 3, FBounce);
        else
            FOffset = std::max(FOffset - 3, 0);
        if (FOffset == FBounce || FOffset == 0) FBounce = -FBounce;
        ++FTicks;
    }
    int Offset() const { return FOffset; }
    int Ticks() const { return FTicks; }
    // The lower picture changes its visibility at this step.
    bool BlinkDue() const { return FTicks % 8 == 0; }
    // The lower picture was painted: the next blink is 8 steps away.
    void Painted() { FTicks = 0; }

private:
    int FBounce = 0;
    int FOffset = 0;
    int FTicks = 0;
};

} // namespace zx::table

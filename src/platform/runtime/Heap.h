#pragma once

namespace dorplet {

/// Sets the allocator up for a program that makes and drops bitmaps of megabytes from one frame to the next. Call it
/// before any thread starts. Where it does not know the allocator, it does nothing.
void prepareHeapForBitmaps();

} // namespace dorplet

#pragma once

namespace dorplet {

/// The memory that this process holds, in megabytes.
double residentMegabytes();

/// The memory that this process has allocated and not yet freed, in megabytes: what its objects hold, without what the
/// allocator keeps for later, and without what AddressSanitizer's allocator keeps from reuse for a while.
double liveMegabytes();

} // namespace dorplet

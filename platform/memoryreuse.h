// How freed memory goes back to the system. Every file a scan, backtest or
// portfolio reads takes a few megabytes that are freed when the next file
// starts. glibc's defaults hand such blocks back to the kernel and map them
// afresh for the next file, and a scan of a market then spent up to a fifth
// of its time on page faults, varying from run to run. Kept for reuse, they
// cost nothing again; blocks of 32 MiB and more still go back at once.
#pragma once

namespace memoryreuse {

// Once, at start-up, before any thread is started.
void keepFreedBlocks();

} // namespace memoryreuse

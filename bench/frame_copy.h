// The unit of every figure of the benchmark: a plain copy of one 640x480
// 16-bit frame, so that the figures compare across machines.
#pragma once

// The thread's own CPU time: other work on a shared machine does not inflate it.
double cpu_seconds();
// The median of many plain copies of a frame, one after another or each
// after a tick's sleep, which leaves the caches to the machine's other work.
double plain_copy_seconds(bool cold = false);

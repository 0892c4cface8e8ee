#pragma once
// A write past the file-size limit (RLIMIT_FSIZE, "ulimit -f") raises
// SIGXFSZ, whose default action ends the program in the middle of the
// write: no message, the file cut at the limit. Caught by a handler that
// does nothing, the same write fails with EFBIG, and the writers handle it
// as they handle a full disk. A handler, not the signal ignored: a program
// this one starts (a viewer of the manual) gets the default action back
// when it starts, as it would from anywhere else, where an ignored signal
// would be handed on to it.

namespace tamrel {

// Makes a write past the file-size limit an ordinary write error: SIGXFSZ
// is caught by a handler that does nothing, where it still has its default
// action. A handler that the program or whoever started it set stays, and
// so does the signal ignored by whoever started the program; calling it
// again changes nothing.
void MakeFileSizeLimitAWriteError();

}  // namespace tamrel

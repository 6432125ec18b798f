// Signals a failed write can raise: past the file-size limit (SIGXFSZ) and into a closed pipe
// or socket (SIGPIPE). Ignored, the write fails with EFBIG or EPIPE and the caller reports it,
// instead of the process ending with the user's unsaved work.
#pragma once

namespace platform {

void ignoreWriteSignals();

}  // namespace platform

#pragma once
// Baud rates the classic termios speed constants do not name (14400, 28800,
// 56000, 128000 ...), set through Linux's termios2 with BOTHER. Kept in a file
// of its own: the kernel's termios2 header clashes with <termios.h>.

namespace tv::serial::detail {

// The rates the port takes that termios has no constant for.
inline constexpr int kCustomBauds[] = {14400, 28800, 56000, 128000, 256000};

// Whether `rate` is one of those rates and the system has the call that
// sets them.
bool customBaudSupported(int rate);
// Sets both speeds of the open device to `rate`; 0 or the errno of the refusal.
int setCustomBaud(int fd, int rate);
// The output speed the device now runs at, or -1 when it cannot be read.
int currentBaud(int fd);

}  // namespace tv::serial::detail

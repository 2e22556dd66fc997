/*
 * Sets serial speeds the termios constants do not name on Linux, using the termios2 ioctls with
 * BOTHER: it reads the current settings, changes only the speed fields and writes them back. On
 * other systems no rate is supported, and every call reports a refusal.
 */
#include "platform/serial/custom_baud.h"

#include <cerrno>

#if defined(__linux__)
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace tv::serial::detail {

#if defined(__linux__)

bool customBaudSupported(int rate) {
    // A linear search of the fixed rate table.
    for (int r : kCustomBauds)
        if (r == rate) return true;
    return false;
}

int setCustomBaud(int fd, int rate) {
    struct termios2 t {};
    if (::ioctl(fd, TCGETS2, &t) != 0) return errno;
    // Clears the coded speed for output and, shifted by IBSHIFT, for input.
    t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    // BOTHER makes the kernel use the numeric speeds in c_ispeed and c_ospeed.
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = static_cast<speed_t>(rate);
    t.c_ospeed = static_cast<speed_t>(rate);
    if (::ioctl(fd, TCSETS2, &t) != 0) return errno;
    return 0;
}

int currentBaud(int fd) {
    struct termios2 t {};
    if (::ioctl(fd, TCGETS2, &t) != 0) return -1;
    // Only the output speed is reported.
    return static_cast<int>(t.c_ospeed);
}

#else

// Without termios2, no rate is supported, setting fails with EINVAL and the speed cannot be read.
bool customBaudSupported(int) { return false; }
int setCustomBaud(int, int) { return EINVAL; }
int currentBaud(int) { return -1; }

#endif

}  // namespace tv::serial::detail

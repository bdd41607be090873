// SPDX-License-Identifier: GPL-3.0-or-later
/* Preloaded into a child process to make the n-th file operation of one kind, on files in
 * one directory, fail with a chosen error. Set by the environment:
 *   DIALTALY_FAULT_DIR    only paths under this directory (and descriptors opened there) count
 *   DIALTALY_FAULT_OP     open | write | fsync | rename | close
 *   DIALTALY_FAULT_N      which operation of that kind fails, from 1
 *   DIALTALY_FAULT_ERRNO  ENOSPC | EIO | EFBIG, or CRASH: the process dies there instead
 *                         (exit status 86), before the operation or, for a write, after
 *                         half of its bytes, as a crash or a power cut would leave it
 *   DIALTALY_FAULT_REPORT a file that gets a line when the fault is injected
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define MAX_FDS 4096

static char watched[MAX_FDS];
static int counter;

static const char* env(const char* name)
{
    const char* value = getenv(name);
    return value ? value : "";
}

static int under_dir(const char* path)
{
    const char* dir = env("DIALTALY_FAULT_DIR");
    size_t n = strlen(dir);
    if (n == 0 || path == NULL)
        return 0;
    return strncmp(path, dir, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

static int chosen_errno(void)
{
    const char* name = env("DIALTALY_FAULT_ERRNO");
    if (strcmp(name, "EIO") == 0)
        return EIO;
    if (strcmp(name, "EFBIG") == 0)
        return EFBIG;
    return ENOSPC;
}

static int crashing(void)
{
    return strcmp(env("DIALTALY_FAULT_ERRNO"), "CRASH") == 0;
}

/* True when this operation is the one to fail. */
static int should_fail(const char* op)
{
    if (strcmp(env("DIALTALY_FAULT_OP"), op) != 0)
        return 0;
    if (++counter != atoi(env("DIALTALY_FAULT_N")))
        return 0;
    const char* report = env("DIALTALY_FAULT_REPORT");
    if (*report) {
        FILE* out = ((FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, "fopen"))(report, "a");
        if (out) {
            fprintf(out, "%s %d\n", op, counter);
            fclose(out);
        }
    }
    if (crashing() && strcmp(op, "write") != 0)
        _exit(86);
    errno = chosen_errno();
    return 1;
}

static void watch(int fd, int on)
{
    if (fd >= 0 && fd < MAX_FDS)
        watched[fd] = (char)on;
}

static int is_watched(int fd)
{
    return fd >= 0 && fd < MAX_FDS && watched[fd];
}

static int do_open(const char* symbol, int dirfd, const char* path, int flags, mode_t mode, int at)
{
    int counts = under_dir(path) && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND));
    if (counts && should_fail("open"))
        return -1;
    int fd;
    if (at) {
        int (*real)(int, const char*, int, ...) =
            (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, symbol);
        fd = real(dirfd, path, flags, mode);
    } else {
        int (*real)(const char*, int, ...) =
            (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, symbol);
        fd = real(path, flags, mode);
    }
    if (fd >= 0)
        watch(fd, counts);
    return fd;
}

#define MODE_ARG(flags, mode)                                                                      \
    mode_t mode = 0;                                                                               \
    if ((flags) & (O_CREAT | __O_TMPFILE)) {                                                       \
        va_list args;                                                                              \
        va_start(args, flags);                                                                     \
        mode = va_arg(args, mode_t);                                                               \
        va_end(args);                                                                              \
    }

int open(const char* path, int flags, ...)
{
    MODE_ARG(flags, mode);
    return do_open("open", 0, path, flags, mode, 0);
}

int open64(const char* path, int flags, ...)
{
    MODE_ARG(flags, mode);
    return do_open("open64", 0, path, flags, mode, 0);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    MODE_ARG(flags, mode);
    return do_open("openat", dirfd, path, flags, mode, 1);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    MODE_ARG(flags, mode);
    return do_open("openat64", dirfd, path, flags, mode, 1);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    ssize_t (*real)(int, const void*, size_t) =
        (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (is_watched(fd) && should_fail("write")) {
        if (crashing()) {
            real(fd, buffer, count / 2);
            _exit(86);
        }
        return -1;
    }
    return real(fd, buffer, count);
}

int fsync(int fd)
{
    if (is_watched(fd) && should_fail("fsync"))
        return -1;
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return real(fd);
}

int fdatasync(int fd)
{
    if (is_watched(fd) && should_fail("fsync"))
        return -1;
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    return real(fd);
}

int close(int fd)
{
    int counted = is_watched(fd);
    watch(fd, 0);
    if (counted && crashing())
        should_fail("close"); /* dies before closing when it is the one */
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
    int result = real(fd);
    if (counted && !crashing() && result == 0 && should_fail("close"))
        return -1; /* the descriptor is gone either way, as after a real failed close */
    return result;
}

int rename(const char* from, const char* to)
{
    if (under_dir(to) && should_fail("rename"))
        return -1;
    int (*real)(const char*, const char*) =
        (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return real(from, to);
}

int renameat(int fromdir, const char* from, int todir, const char* to)
{
    if (under_dir(to) && should_fail("rename"))
        return -1;
    int (*real)(int, const char*, int, const char*) =
        (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    return real(fromdir, from, todir, to);
}

int renameat2(int fromdir, const char* from, int todir, const char* to, unsigned int flags)
{
    if (under_dir(to) && should_fail("rename"))
        return -1;
    int (*real)(int, const char*, int, const char*, unsigned int) =
        (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    return real(fromdir, from, todir, to, flags);
}

int linkat(int fromdir, const char* from, int todir, const char* to, int flags)
{
    if (under_dir(to) && should_fail("rename"))
        return -1;
    int (*real)(int, const char*, int, const char*, int) =
        (int (*)(int, const char*, int, const char*, int))dlsym(RTLD_NEXT, "linkat");
    return real(fromdir, from, todir, to, flags);
}

"""A disk that fails the writes it is told to: the folder ROOT, seen again at MOUNT_POINT.

    failing_disk.py ROOT MOUNT_POINT CONTROL

CONTROL is a file that tells, one character for each write that reaches the disk, which of them
fail: "." for one that passes and "x" for one that fails with an input/output error. The pattern
repeats from its start, unless it ends in "*", which repeats the character before it for ever:
"..x" fails every third write, and ".x*" lets one write through and fails all the others. A file
that is missing or empty fails none. The count starts again whenever CONTROL changes, and the disk
stays mounted, in the background, until it is unmounted.
"""

import errno
import os
import sys

from fusepy import FUSE, FuseOSError, Operations


def fails(pattern, number):
    """Whether the write `number`, counted from 0, fails under `pattern`."""
    if pattern.endswith("*"):
        pattern = pattern[:-1]
        if number >= len(pattern):
            return pattern[-1:] == "x"
    return bool(pattern) and pattern[number % len(pattern)] == "x"


class FailingDisk(Operations):
    def __init__(self, root, control):
        self.root = root
        self.control = control
        self.pattern = ""
        self.writes = 0

    def _path(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def _next_write_fails(self):
        try:
            with open(self.control, encoding="ascii") as control:
                pattern = control.read().strip()
        except FileNotFoundError:
            pattern = ""
        if pattern != self.pattern:
            self.pattern, self.writes = pattern, 0
        self.writes += 1
        return fails(pattern, self.writes - 1)

    def __call__(self, operation, *arguments):
        try:
            return super().__call__(operation, *arguments)
        except OSError as error:
            if isinstance(error, FuseOSError) or error.errno is None:
                raise
            raise FuseOSError(error.errno) from error

    def getattr(self, path, fh=None):
        status = os.fstat(fh) if fh is not None else os.lstat(self._path(path))
        keys = ("st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime",
                "st_ctime", "st_ino", "st_blocks")
        return {key: getattr(status, key) for key in keys}

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise FuseOSError(errno.EACCES)

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def statfs(self, path):
        status = os.statvfs(self._path(path))
        keys = ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
                "f_flag", "f_frsize", "f_namemax")
        return {key: getattr(status, key) for key in keys}

    def chmod(self, path, mode):
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._path(path), uid, gid, follow_symlinks=False)

    def utimens(self, path, times=None):
        os.utime(self._path(path), times, follow_symlinks=False)

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def unlink(self, path):
        os.unlink(self._path(path))

    def rename(self, old, new):
        os.rename(self._path(old), self._path(new))

    def link(self, target, source):
        os.link(self._path(source), self._path(target))

    def symlink(self, target, source):
        os.symlink(source, self._path(target))

    def open(self, path, flags):
        return os.open(self._path(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self._path(path), os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        if self._next_write_fails():
            raise FuseOSError(errno.EIO)
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        if fh is not None:
            os.ftruncate(fh, length)
        else:
            os.truncate(self._path(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)


if __name__ == "__main__":
    root, mount_point, control = sys.argv[1:]
    # Whole writes of up to 128 KiB, so that a pattern counts what a program asked for.
    FUSE(FailingDisk(os.path.abspath(root), os.path.abspath(control)), mount_point,
         foreground=False, nothreads=True, big_writes=True)

"""A disk that fails the calls it is told to: the folder ROOT, seen again at MOUNT_POINT.

    failing_disk.py ROOT MOUNT_POINT CONTROL

CONTROL is a file of rules, one a line: "CALL PATTERN", or "CALL PATTERN ERROR", where CALL is
one of the calls below, such as "write", "fsync", "getattr" or "setxattr", perhaps followed by ":"
and the name of the one file that the rule is for ("getattr:ZUV2.DAT"), and ERROR names the error
that a failing call gives (EIO unless another is named, such as ETIMEDOUT). The pattern has one
character for each such call that reaches the disk:

    .  the call passes
    x  it fails
    h  a write stores the first half of its bytes and then fails
    y  the call says yes and does nothing

The pattern repeats from its start, unless it ends in "*", which repeats the character before it
for ever: "..x" fails every third call, and ".x*" lets one through and fails all the others. A
call that no rule names passes, and so does every call while CONTROL is missing or empty. The
counts start again whenever CONTROL changes, and the disk stays mounted, in the background, until
it is unmounted. The kernel keeps nothing that it looked up, so that every look reaches the disk.
"""

import errno
import os
import sys

from fusepy import FUSE, FuseOSError, Operations


def outcome(pattern, number):
    """What the call `number`, counted from 0, does under `pattern`: one of ".xhy"."""
    if pattern.endswith("*"):
        pattern = pattern[:-1]
        if number >= len(pattern):
            return pattern[-1:] or "."
    return pattern[number % len(pattern)] if pattern else "."


class Rule:
    def __init__(self, line):
        words = line.split()
        self.call, _, self.name = words[0].partition(":")
        self.pattern = words[1]
        self.error = getattr(errno, words[2]) if len(words) > 2 else errno.EIO
        self.count = 0

    def applies(self, call, path):
        return call == self.call and (not self.name or os.path.basename(path) == self.name)


class FailingDisk(Operations):
    def __init__(self, root, control):
        self.root = root
        self.control = control
        self.text = ""
        self.rules = []

    def _path(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def _next(self, call, path):
        """What this call does: "." passes, "h" stores half, "y" does nothing; raises to fail."""
        try:
            with open(self.control, encoding="ascii") as control:
                text = control.read()
        except FileNotFoundError:
            text = ""
        if text != self.text:
            self.text = text
            self.rules = [Rule(line) for line in text.splitlines() if line.strip()]
        for rule in self.rules:
            if rule.applies(call, path):
                rule.count += 1
                done = outcome(rule.pattern, rule.count - 1)
                if done == "x":
                    raise FuseOSError(rule.error)
                if done == "h":
                    return done, rule.error
                return done, None
        return ".", None

    def __call__(self, operation, *arguments):
        try:
            return super().__call__(operation, *arguments)
        except OSError as error:
            if isinstance(error, FuseOSError) or error.errno is None:
                raise
            raise FuseOSError(error.errno) from error

    def getattr(self, path, fh=None):
        self._next("getattr", path)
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
        if self._next("chmod", path)[0] != "y":
            os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        if self._next("chown", path)[0] != "y":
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
        self._next("rename", new)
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
        done, error = self._next("write", path)
        if done == "h":
            os.pwrite(fh, data[: len(data) // 2], offset)
            raise FuseOSError(error)
        return len(data) if done == "y" else os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        if self._next("truncate", path)[0] == "y":
            return
        if fh is not None:
            os.ftruncate(fh, length)
        else:
            os.truncate(self._path(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        self._next("fsync", path)
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)

    def listxattr(self, path):
        self._next("listxattr", path)
        return os.listxattr(self._path(path), follow_symlinks=False)

    def getxattr(self, path, name, position=0):
        self._next("getxattr", path)
        return os.getxattr(self._path(path), name, follow_symlinks=False)

    def setxattr(self, path, name, value, options, position=0):
        if self._next("setxattr", path)[0] != "y":
            os.setxattr(self._path(path), name, value, options, follow_symlinks=False)

    def removexattr(self, path, name):
        if self._next("removexattr", path)[0] != "y":
            os.removexattr(self._path(path), name, follow_symlinks=False)


if __name__ == "__main__":
    root, mount_point, control = sys.argv[1:]
    # Whole writes of up to 128 KiB, so that a pattern counts what a program asked for.
    FUSE(FailingDisk(os.path.abspath(root), os.path.abspath(control)), mount_point,
         foreground=False, nothreads=True, big_writes=True, attr_timeout=0, entry_timeout=0,
         negative_timeout=0)

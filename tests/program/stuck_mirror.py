"""A read-only mirror of a folder in which reads of chosen files never end, as on a share that went away: such a file
opens, and has its true size, but a read of it waits until the mirror is unmounted.

Usage: stuck_mirror.py FOLDER MOUNT_POINT [--stuck PATH...] [--missing PATH...]
Paths are relative to FOLDER; a missing one is not there at all. It runs until it is unmounted or killed; killing it
ends the reads that wait.
"""

import argparse
import errno
import os
import threading

import fusepy


class StuckMirror(fusepy.Operations):
    def __init__(self, folder, stuck, missing):
        self.folder = os.path.realpath(folder)
        self.stuck = {"/" + path.strip("/") for path in stuck}
        self.missing = {"/" + path.strip("/") for path in missing}
        self.unmounted = threading.Event()

    def real(self, path):
        if path in self.missing:
            raise fusepy.FuseOSError(errno.ENOENT)
        return os.path.join(self.folder, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            found = os.stat(self.real(path))  # through links, so that everything shows as a plain file or folder
        except OSError as error:
            raise fusepy.FuseOSError(error.errno) from None
        keys = "st_mode", "st_size", "st_nlink", "st_uid", "st_gid", "st_atime", "st_mtime", "st_ctime"
        return {key: getattr(found, key) for key in keys}

    def readdir(self, path, fh):
        names = os.listdir(self.real(path))
        return [".", "..", *(name for name in names if os.path.join(path, name) not in self.missing)]

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise fusepy.FuseOSError(errno.EROFS)
        return os.open(self.real(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        if path in self.stuck:
            self.unmounted.wait()
            raise fusepy.FuseOSError(errno.EIO)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)

    def destroy(self, path):
        self.unmounted.set()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("mount_point")
    parser.add_argument("--stuck", nargs="*", default=[])
    parser.add_argument("--missing", nargs="*", default=[])
    given = parser.parse_args()
    # direct_io: every read comes here, none is answered from what the kernel kept of an earlier one.
    fusepy.FUSE(StuckMirror(given.folder, given.stuck, given.missing), given.mount_point, foreground=True, ro=True,
                direct_io=True)

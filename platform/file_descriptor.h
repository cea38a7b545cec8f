/*
 * A move-only holder: a moved-from object is left with -1, so two objects never close the same
 * descriptor.
 */
#pragma once

#include <utility>

namespace zuv {

/// Owns a host file descriptor, or none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The swap hands the old descriptor to `other`, whose destructor closes it.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace zuv

/*
 * Closes the held descriptor on destruction; a negative one means none.
 */
#include "platform/file_descriptor.h"

#include <unistd.h>

namespace zuv {

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace zuv

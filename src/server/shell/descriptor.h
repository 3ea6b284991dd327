// Owns a file descriptor.
#pragma once

#include <unistd.h>

namespace kelvaro::server {

class Descriptor {
public:
    /// Takes what `open` or its like returned, a failure included.
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace kelvaro::server

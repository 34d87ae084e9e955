#pragma once

namespace pellix::linking {

/// A library that is loaded when first needed rather than with the program. Some bring dozens of others with
/// them, for which the first frame should not wait. Once loaded, it stays.
class SharedLibrary {
public:
    /// Takes the type of the function pointer that it initialises.
    struct Function {
        void* address;

        template <class Signature>
        operator Signature*() const {
            return reinterpret_cast<Signature*>(address);
        }
    };

    /// Both throw `std::runtime_error` for a name that is not found.
    explicit SharedLibrary(const char* name);
    Function operator[](const char* name) const;

private:
    void* handle_;
};

}  // namespace pellix::linking

/*
 * Opens a zip with libzip, from a file or from memory, and unpacks whole entries on request. Both
 * ways of opening end in `adopt`, which takes over the handle and lists the entry names in sorted
 * order for `has` to search. `read` then works on the one handle under a lock, and checks size and
 * checksum before it returns anything.
 */
#include "package/archive.hpp"

#include <zip.h>

#include <algorithm>

#include "package/package.hpp"

namespace pellix::package {
namespace {

/// A few bytes of zip can claim to unpack to any size.
constexpr zip_uint64_t largestEntry = 16U << 20U;

std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

void Archive::Close::operator()(zip* archive) const {
    // The archive is opened only for reading, so it is closed without writing anything back.
    zip_discard(archive);
}

std::shared_ptr<Archive> Archive::open(const std::filesystem::path& file) {
    int code = 0;
    zip* opened = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!opened) throw Error("cannot open the package " + file.string() + ": " + describe(code));
    auto archive = std::make_shared<Archive>();
    archive->adopt(opened);
    return archive;
}

std::shared_ptr<Archive> Archive::fromBytes(std::string bytes) {
    auto archive = std::make_shared<Archive>();
    // The bytes must be in their final place first, because the zip source points into them and
    // does not copy them.
    archive->bytes_ = std::move(bytes);
    zip_source_t* source =
        zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, nullptr);
    zip* opened = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!opened) {
        // Only a successful opening takes over the source, so here it must still be freed.
        zip_source_free(source);
        throw Error("the package is not a zip file");
    }
    archive->adopt(opened);
    return archive;
}

void Archive::adopt(zip* archive) {
    zip_.reset(archive);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(archive, i, 0)) entries_.emplace_back(name);
    }
    std::sort(entries_.begin(), entries_.end());
}

bool Archive::has(const std::string& entry) const {
    return std::binary_search(entries_.begin(), entries_.end(), entry);
}

std::string Archive::read(const std::string& entry) const {
    // One handle serves all threads, and libzip does not allow two to use it at once.
    const std::scoped_lock lock(reading_);
    zip_stat_t status;
    if (zip_stat(zip_.get(), entry.c_str(), 0, &status) != 0) throw Error("the package lacks " + entry);
    if (status.size > largestEntry) throw Error("the package's " + entry + " is too large");

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(zip_.get(), status.index, 0), zip_fclose);
    // The size was limited above, before this allocation. An empty entry passes too: the first
    // read returns 0 and the second meets the end.
    std::string bytes(status.size, '\0');
    char beyond = 0;
    // The checksum is compared only by a read that meets the end.
    if (!file ||
        zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw Error("the package's " + entry + " is damaged");
    }
    return bytes;
}

}  // namespace pellix::package

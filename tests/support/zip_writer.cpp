/*
 * Writes each entry into a new deflated archive with a Unix mode, so links and plain files differ.
 * After a failed step, later steps are skipped, yet the archive is still closed.
 */
#include "support/zip_writer.h"

#include <minizip/zip.h>
#include <sys/stat.h>
#include <zlib.h>

namespace harness {

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  bool good = true;
  for (const ZipEntry& entry : entries) {
    zip_fileinfo info{};
    const unsigned mode = entry.link ? (S_IFLNK | 0777u) : (S_IFREG | 0644u);
    // The Unix mode lives in the upper 16 bits of the external attributes.
    info.external_fa = static_cast<uLong>(mode) << 16;
    // Made on Unix (3), so the mode above counts.
    good = good && zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           Z_DEFLATED, Z_BEST_SPEED, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                           Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8 | 20, 0, 0) == ZIP_OK;
    good = good && zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK;
    good = good && zipCloseFileInZip(zip) == ZIP_OK;
  }
  // Closes even after a failure, reporting success only if every step and the close succeeded.
  return zipClose(zip, nullptr) == ZIP_OK && good;
}

}  // namespace harness

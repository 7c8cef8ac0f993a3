#include "core/base/ScritturaSicura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zef {

bool ScriviFileSicuro(const std::filesystem::path& p, std::string_view byte, std::string* errore) {
  auto fallisci = [&](int err) {
    if (errore) *errore = std::strerror(err);
    return false;
  };
  std::string modello = (p.parent_path() / ("." + p.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(modello.data());
  if (fd < 0) return fallisci(errno);
  size_t scritti = 0;
  while (scritti < byte.size()) {
    ssize_t n = ::write(fd, byte.data() + scritti, byte.size() - scritti);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      ::unlink(modello.c_str());
      return fallisci(e);
    }
    scritti += static_cast<size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(modello.c_str());
    return fallisci(e);
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(modello.c_str());
    return fallisci(e);
  }
  if (::rename(modello.c_str(), p.c_str()) != 0) {
    int e = errno;
    ::unlink(modello.c_str());
    return fallisci(e);
  }
  return true;
}

}  // namespace zef

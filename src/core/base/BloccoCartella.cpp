#include "core/base/BloccoCartella.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "core/base/CartellaDati.h"

namespace zef {

BloccoCartella::~BloccoCartella() {
  if (fd_ >= 0) ::close(fd_);
}

BloccoCartella::Esito BloccoCartella::Prendi(const std::filesystem::path& radice,
                                             std::string* chi) {
  if (fd_ >= 0) return Esito::Preso;
  std::error_code ec;
  std::filesystem::create_directories(radice, ec);
  const std::filesystem::path file = radice / kFileBlocco;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder the program cannot write holds no save of another copy to spoil: the lock is taken
  // on the file where there is one, and not needed where there is none.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) return Esito::Preso;
  }
  if (fd < 0) {
    if (chi) *chi = std::strerror(errno);
    return Esito::Errore;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    if (chi) {
      // Who holds it, as it wrote itself down; a few bytes are enough.
      char testo[160] = {};
      const ssize_t n = ::pread(fd, testo, sizeof testo - 1, 0);
      *chi = n > 0 ? std::string(testo, static_cast<std::size_t>(n)) : std::string();
      while (!chi->empty() && (chi->back() == '\n' || chi->back() == '\0')) chi->pop_back();
      if (e != EWOULDBLOCK) *chi = std::strerror(e);
    }
    ::close(fd);
    return e == EWOULDBLOCK ? Esito::Occupato : Esito::Errore;
  }
  // A dead holder's words are replaced by ours.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  const std::string testo = "pid " + std::to_string(::getpid()) + " su " + host + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t scritti = ::pwrite(fd, testo.data(), testo.size(), 0);
  }
  fd_ = fd;
  return Esito::Preso;
}

BloccoCartella::Esito ApriCartellaDati(CartellaDati& dati, BloccoCartella& blocco,
                                       std::string* messaggio) {
  const BloccoCartella::Esito e = blocco.Prendi(dati.Radice(), messaggio);
  if (e != BloccoCartella::Esito::Preso) return e;
  return dati.Prepara(messaggio) ? e : BloccoCartella::Esito::Errore;
}

}  // namespace zef

#pragma once
// The file layer the core writes through. A safe write goes to a temporary file in the same folder,
// is flushed to disk and renamed over the file only when it is confirmed: a failure at any step
// leaves the old file whole. The disk layer is the program's; a test hands its data folder a layer
// of its own to make the Nth write fail.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zef {

class ScritturaSicura {
 public:
  virtual ~ScritturaSicura() = default;
  // Appends bytes. False once anything failed; the later calls do nothing.
  virtual bool Scrivi(std::string_view byte) = 0;
  // Flushes, syncs and renames over the file. False leaves the old file as it was.
  virtual bool Conferma() = 0;
  // The errno of the first failure, 0 while none.
  int Errore() const { return errore_; }

 protected:
  int errore_ = 0;
};

class StratoFile {
 public:
  virtual ~StratoFile() = default;
  // A safe write of p; destroying it unconfirmed removes the temporary file.
  virtual std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const;
};

// The real disk.
const StratoFile& StratoDisco();

// The whole file at once: open, write, confirm. False (with a reason) on any failure.
bool ScriviFileSicuro(const StratoFile& strato, const std::filesystem::path& p,
                      std::string_view byte, std::string* errore = nullptr);

// The bytes of a regular file of at most `massimo` bytes; nullopt when it cannot be read.
std::optional<std::string> LeggiFileIntero(const std::filesystem::path& p, std::uintmax_t massimo);
// A safe write that counts as done only once the file reads back as the bytes written.
bool ScriviEVerifica(const StratoFile& strato, const std::filesystem::path& p,
                     std::string_view byte);

// Removes the temporary files of safe writes that a crash or a kill left in the folder (the saves
// of a large system leave hundreds of megabytes). The previous versions kept aside are left: after
// a kill between the two writes of a pair they are the only copy of the old file.
void RimuoviScrittureInterrotte(const std::filesystem::path& cartella);

// The previous version of a file kept aside while a save replaces it and then a second file that
// goes with it: Rimetti puts it back (or removes the new file when there was none) when the second
// write fails, so that the pair on disk stays the old one. Otherwise the kept copy goes with this
// object.
class VersionePrecedente {
 public:
  explicit VersionePrecedente(std::filesystem::path file);
  ~VersionePrecedente();
  VersionePrecedente(const VersionePrecedente&) = delete;
  VersionePrecedente& operator=(const VersionePrecedente&) = delete;
  void Rimetti();

 private:
  std::filesystem::path file_, copia_;
  bool esisteva_ = false;
};

}  // namespace zef

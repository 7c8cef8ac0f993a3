#pragma once
// The file layer the core reads and writes through. A safe write goes to a temporary file in the
// same folder, is flushed to disk and renamed over the file only when it is confirmed: a failure at
// any step leaves the old file whole. The disk layer is the program's; a test hands its data folder
// a layer of its own to make the Nth read or write fail.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

// A file opened for reading.
class LetturaFile {
 public:
  virtual ~LetturaFile() = default;
  // Up to n bytes from the read position on; fewer only at the end of the file or on a failure.
  virtual std::size_t Leggi(char* byte, std::size_t n) = 0;
  // Up to n bytes from offset `da`, the read position left as it was; callable from several
  // threads at once.
  virtual std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) = 0;
  virtual bool Posiziona(std::int64_t da) = 0;
  // The errno of the first failure (the opening's too), 0 while none.
  int Errore() const { return errore_.load(); }

 protected:
  std::atomic<int> errore_{0};
};

// A scratch file of this process alone, with no name in any folder (it goes when closed): bytes
// added at its end and read back from any offset.
class FileAnonimo {
 public:
  virtual ~FileAnonimo() = default;
  // Appends bytes. False once anything failed; the later calls do nothing.
  virtual bool Accoda(std::string_view byte) = 0;
  // Up to n bytes from offset `da`; fewer only at the end or on a failure.
  virtual std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) = 0;
  // The errno of the first failure (the opening's too), 0 while none.
  int Errore() const { return errore_; }

 protected:
  int errore_ = 0;
};

class StratoFile {
 public:
  virtual ~StratoFile() = default;
  // A safe write of p; destroying it unconfirmed removes the temporary file.
  virtual std::unique_ptr<ScritturaSicura> ApriScrittura(const std::filesystem::path& p) const;
  // p for reading; Errore() tells when it could not be opened.
  virtual std::unique_ptr<LetturaFile> ApriLettura(const std::filesystem::path& p) const;
  // A plain write into p itself, emptied first or appended to, for scratch files that a failure
  // may leave half written; Conferma flushes and closes, destroying it unconfirmed just closes.
  virtual std::unique_ptr<ScritturaSicura> ApriDiretta(const std::filesystem::path& p,
                                                       bool accoda) const;
  // A second name (a hard link) for an existing file; an error where the folder allows none.
  virtual std::error_code SecondoNome(const std::filesystem::path& file,
                                      const std::filesystem::path& nome) const;
  // Renames `da` over `a` in one step: `a` is the old file or the new one, never a mix.
  virtual std::error_code Rinomina(const std::filesystem::path& da,
                                   const std::filesystem::path& a) const;
  // A scratch file of no name; Errore() tells when it could not be made.
  virtual std::unique_ptr<FileAnonimo> ApriAnonimo() const;
  // Gives the new file of a safe write (open descriptor) the usual mode 0644; 0 or the errno.
  // A file system that keeps no modes refusing it is no failed save.
  virtual int ApriAiLettori(int descrittore) const;
  // 0 while this program may still change the folder it writes into (it holds its lock); else
  // the errno that a save, or the repair of one, gets instead.
  virtual int CartellaNostra() const { return 0; }
  // Removes the name p; no error when there is none.
  virtual std::error_code Rimuovi(const std::filesystem::path& p) const;
  // The bytes of p on disk for good: after this a power cut keeps them.
  virtual std::error_code SincronizzaFile(const std::filesystem::path& p) const;
  // The names created, renamed or removed in a folder on disk for good.
  virtual std::error_code SincronizzaCartella(const std::filesystem::path& cartella) const;
};

// The real disk.
const StratoFile& StratoDisco();

// The whole file at once: open, write, confirm. False (with a reason, and its errno in `numero`)
// on any failure.
bool ScriviFileSicuro(const StratoFile& strato, const std::filesystem::path& p,
                      std::string_view byte, std::string* errore = nullptr, int* numero = nullptr);

// The bytes of a regular file of at most `massimo` bytes; nullopt when it cannot be read, with the
// errno in `numero` when the disk gave one (0 for a file too large or not a regular file).
std::optional<std::string> LeggiFileIntero(const std::filesystem::path& p, std::uintmax_t massimo,
                                           const StratoFile& strato, int* numero = nullptr);
// The bytes of `da` written safely over `a`, read and written through the layer: a failure leaves
// `a` as it was. False (its errno in `numero`) on any failure.
bool CopiaFileSicura(const StratoFile& strato, const std::filesystem::path& da,
                     const std::filesystem::path& a, int* numero = nullptr);
struct FileNonLeggibile;
// A safe write that counts as done only once the file reads back as the bytes written. A read-back
// the disk would not give goes to `nonLetto`, for the read notice.
bool ScriviEVerifica(const StratoFile& strato, const std::filesystem::path& p,
                     std::string_view byte, FileNonLeggibile* nonLetto = nullptr);

// Puts in order what a kill or a power cut left in the folder: the saves of several files that
// never ended get their old files back (RiprendiSalvataggio), and the temporary files of safe
// writes go (the saves of a large system leave hundreds of megabytes).
void RimuoviScrittureInterrotte(const std::filesystem::path& cartella,
                                const StratoFile& strato = StratoDisco());
// The same for a folder that is not the program's own (a removable medium): only what belongs to
// files ending in one of `estensioni` is touched, so the user's other files there stay as they are.
void RimuoviScrittureInterrotte(const std::filesystem::path& cartella,
                                const std::vector<std::string>& estensioni,
                                const StratoFile& strato = StratoDisco());

// A file that the disk would not give, and its errno.
struct FileNonLeggibile {
  std::filesystem::path file;
  int errore = 0;  // 0: every file could be read
};

// Several files that a save replaces together (a system's columns and settings; the files after the
// first may also lie in sibling folders of the first's, in the program's own data folder):
// after a failure, a kill or a power cut either every new file counts or every old one, never a
// mix. Before the first write each old file gets a second name (".<file>.prima") and a marker on
// disk lists the set; the marker goes only once every new file is in place and synced, and a
// marker found later means the save never ended: the old files come back.
class VersionePrecedente {
 public:
  VersionePrecedente(const StratoFile& strato, std::vector<std::filesystem::path> file);
  // Without Conferma, the old set comes back.
  ~VersionePrecedente();
  VersionePrecedente(const VersionePrecedente&) = delete;
  VersionePrecedente& operator=(const VersionePrecedente&) = delete;
  // The errno that kept the old files from being set aside; 0 when the writes may start. After a
  // failed Conferma, the errno of the write that failed, or 0 when another put the folder in order.
  int Errore() const { return errore_; }
  // Every file written and confirmed: the new set counts from here. False when the marker on disk
  // is no longer the one this save wrote (something else put the folder in order meanwhile): the
  // new set may not be there, and nothing is removed.
  [[nodiscard]] bool Conferma();
  // The old set back; a file that did not exist goes.
  void Rimetti();
  // After a failure, the file of the set the disk would not give where that was the cause (its
  // bytes are read again for the check values, or for a copy): the save's notice is then the
  // read notice. errore 0 when no read failed.
  const FileNonLeggibile& NonLetto() const { return nonLetto_; }

 private:
  bool MarcatoreNostro() const;

  const StratoFile& strato_;
  std::vector<std::filesystem::path> file_;
  std::vector<bool> esisteva_;
  std::filesystem::path marcatore_;
  int errore_ = 0;
  FileNonLeggibile nonLetto_;
  bool attivo_ = false;
  // The marker as written, to know it again.
  std::string testo_;
};

enum class RipresaSalvataggio { Nessuna, Ripristinata, Guasta };
// The save of the set whose first file is `primo`, if a kill interrupted it: the old files come
// back (Ripristinata). Guasta when they cannot: the files on disk are a mix, and the marker stays.
// `sorelle`: the set may hold files of sibling folders (only in the program's own data folder).
RipresaSalvataggio RiprendiSalvataggio(const std::filesystem::path& primo, bool sorelle = false,
                                       const StratoFile& strato = StratoDisco());
// Whether the files of a set may be a mix: its marker is still there (damaged, or a kept copy
// lost) or kept copies are there without one that differ from the files, and the files on disk
// are not those whose check values the set's last save wrote, or those values are damaged. A set
// without check values (saved by an earlier version) is never in doubt. While a set is, no kept
// copy of it is removed. A file the check needed that the disk would not give (the check file,
// or one of the set while hashing it) leaves the set in doubt and goes to `nonLetto`, so that the
// notice says reading failed rather than that the set was tampered with.
bool InsiemeInDubbio(const std::vector<std::filesystem::path>& file,
                     const StratoFile& strato = StratoDisco(),
                     FileNonLeggibile* nonLetto = nullptr);
// The file of the check values that each save of the set whose first file is `primo` writes
// beside it: it goes with the set.
std::filesystem::path FileDiControllo(const std::filesystem::path& primo);
// After a Guasta, once the files of the set on disk have been found to belong together: the
// marker goes, and the kept copies, so that the set counts as it stands.
void AbbandonaSalvataggio(const std::vector<std::filesystem::path>& file,
                          const StratoFile& strato = StratoDisco());

}  // namespace zef

// For the test of the ELF programs' hardening check, which reads this
// program built as the programs are and built once without each kind of
// hardening. It has what each kind marks: a frame with a local array, which
// the stack protector guards; a call of printf, which the C library's
// headers check at _FORTIFY_SOURCE=2; and an object that cleans up as it
// goes out of scope, for which a build with exceptions links in C++'s
// exception runtime.

#include <cstddef>
#include <cstdio>

namespace {

// Closes the file it opened as it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(const char* path) : file_(std::fopen(path, "rb")) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file_ != nullptr)
      (void)std::fclose(file_);
  }
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

}  // namespace

int main(int /*argc*/, char** argv) {
  const OpenFile self(argv[0]);
  char start[16] = {};
  const std::size_t length =
      self.get() == nullptr
          ? 0
          : std::fread(start, 1, sizeof start - 1, self.get());
  return std::printf("%zu bytes read\n", length) < 0 ? 1 : 0;
}

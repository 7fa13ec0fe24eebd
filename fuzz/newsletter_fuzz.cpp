// The newsletter: the server's answer (header lines and body, any bytes, any length) as the
// sign-up reads it, and the panel's description in its bracket block format.
#include <cstdint>
#include <string>

#include "data/bracket_blocks.h"
#include "fuzz_support.h"
#include "progress/newsletter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  THttpResponse response;
  response.transferred = true;
  response.status = 200;
  const std::size_t split = bytes.find("\r\n\r\n");
  response.headers = bytes.substr(0, split == std::string::npos ? bytes.size() : split + 4);
  response.body = split == std::string::npos ? "" : bytes.substr(split + 4);
  const std::string last = lastNonEmptyLine(response.headers + response.body);
  // One line: no line feed inside (a lone CR may end it, "x\r\r\n" being the line "x\r").
  if (last.find('\n') != std::string::npos) __builtin_trap();
  (void)signUpResult(response);
  (void)plausibleEmail(bytes);

  const std::vector<TEnBlock> blocks = parseBracketBlocks(bytes);
  for (const TEnBlock& block : blocks) {
    for (const TEnParam& param : block.params) {
      if (param.id.empty() || param.data.empty() || param.id == "=" || param.data == "=") __builtin_trap();
      (void)block.GetParamInt(param.id);
      (void)block.GetParamFloat(param.id);
    }
    (void)findBlock(blocks, block.name);
  }
  return 0;
}

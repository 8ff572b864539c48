/*
 * Compresses an RGBA picture into DXT blocks. CompressImage cuts it into 4x4 blocks, copies each
 * block's pixels with a mask of those inside the picture, and passes them to CompressBlock. For
 * DXT3 and DXT5, CompressBlock writes the alpha half before the colour half. Block rows are shared
 * among threads through an atomic counter.
 */
#include "BlockCompressor.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

#include "AlphaBlock.h"

namespace velvane::dxt {

void CompressBlock(const std::uint8_t* rgba, int mask, Format format, Effort effort,
                   std::uint8_t* out) {
  switch (format) {
    case Format::Dxt1:
      EncodeColourBlock(rgba, mask, true, effort, out);
      break;
    case Format::Dxt3:
      EncodeAlphaDxt3(rgba, mask, out);
      EncodeColourBlock(rgba, mask, false, effort, out + 8);
      break;
    case Format::Dxt5:
      EncodeAlphaDxt5(rgba, mask, out);
      EncodeColourBlock(rgba, mask, false, effort, out + 8);
      break;
  }
}

std::vector<std::uint8_t> CompressImage(const std::uint8_t* rgba, int width, int height,
                                        Format format, Effort effort, int threads) {
  const int across = (width + 3) / 4;
  const int down = (height + 3) / 4;
  const int blockBytes = BlockBytes(format);
  std::vector<std::uint8_t> blocks(LevelBytes(width, height, format));

  auto encodeRow = [&](int by) {
    for (int bx = 0; bx < across; ++bx) {
      // Zeroed so pixels outside the picture hold defined bytes; the mask tells the encoders to
      // ignore them.
      std::uint8_t pixels[64] = {};
      int mask = 0;
      for (int y = 0; y < 4; ++y) {
        const int sy = by * 4 + y;
        if (sy >= height) break;
        for (int x = 0; x < 4; ++x) {
          const int sx = bx * 4 + x;
          if (sx >= width) break;
          std::memcpy(pixels + 16 * y + 4 * x,
                      rgba + (static_cast<std::size_t>(sy) * width + sx) * 4, 4);
          // Bit 4*y+x: a bottom-right block holding 3x2 pixels gets bits 0, 1, 2, 4, 5 and 6, mask
          // 0x77.
          mask |= 1 << (4 * y + x);
        }
      }
      CompressBlock(pixels, mask, format, effort,
                    blocks.data() + (static_cast<std::size_t>(by) * across + bx) * blockBytes);
    }
  };

  int workers = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  // At least one worker and at most one per block row, capped at 64: ten block rows on sixteen
  // processors get ten.
  workers = std::clamp(workers, 1, std::min(down, 64));
  if (workers == 1) {
    for (int by = 0; by < down; ++by) encodeRow(by);
    return blocks;
  }
  // Rows are handed out one at a time, so threads that meet hard rows do not hold up
  // the others.
  std::atomic<int> nextRow{0};
  auto work = [&] {
    // Each fetch takes a distinct row, so each block's bytes are written by one thread only.
    for (int by = nextRow++; by < down; by = nextRow++) encodeRow(by);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < workers; ++t) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running share the rows
    }
  }
  // The calling thread works too, so the rows get done even when no extra thread could be started.
  work();
  for (std::thread& thread : pool) thread.join();
  return blocks;
}

}  // namespace velvane::dxt

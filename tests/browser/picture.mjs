// Compares two pictures of the game: PNG files as the game's `shot` writes them and as Chromium's screenshots are
// (8-bit RGB or RGBA, not interlaced), read with node's own zlib.
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

/// The picture as { width, height, pixels } with four bytes a pixel. Throws for a PNG of another kind.
export function readPng(bytes) {
  if (bytes.readUInt32BE(0) != 0x89504e47) throw new Error("not a PNG");
  let at = 8;
  let header;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type == "IHDR") header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], kind: body[9], interlace: body[12] };
    if (type == "IDAT") data.push(body);
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.kind];
  if (header.depth != 8 || !channels || header.interlace) throw new Error(`a PNG of a kind not read here: ${JSON.stringify(header)}`);
  const raw = inflateSync(Buffer.concat(data));
  const { width, height } = header;
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter == 1) value += left;
      else if (filter == 2) value += up;
      else if (filter == 3) value += (left + up) >> 1;
      else if (filter == 4) {
        const guess = left + up - corner;
        const [a, b, c] = [Math.abs(guess - left), Math.abs(guess - up), Math.abs(guess - corner)];
        value += a <= b && a <= c ? left : b <= c ? up : corner;
      }
      rows[y * stride + x] = value & 0xff;
    }
  }
  const pixels = Buffer.alloc(width * height * 4, 255);
  for (let index = 0; index < width * height; ++index) rows.copy(pixels, index * 4, index * channels, index * channels + 3);
  return { width, height, pixels };
}

/// How far apart two pictures of one size are: the mean difference of a colour channel (0 to 255), and the share
/// of pixels where some channel differs by more than `far`; pixels inside the rectangles `ignored`
/// ({ left, top, right, bottom }) do not count.
export function difference(first, second, { far = 64, ignored = [] } = {}) {
  if (first.width != second.width || first.height != second.height) {
    throw new Error(`${first.width}x${first.height} against ${second.width}x${second.height}`);
  }
  const inside = (x, y) => ignored.some((box) => x >= box.left && x < box.right && y >= box.top && y < box.bottom);
  let sum = 0;
  let farPixels = 0;
  let count = 0;
  for (let at = 0; at < first.pixels.length; at += 4) {
    const index = at / 4;
    if (ignored.length && inside(index % first.width, Math.floor(index / first.width))) continue;
    ++count;
    let most = 0;
    for (let channel = 0; channel < 3; ++channel) {
      const apart = Math.abs(first.pixels[at + channel] - second.pixels[at + channel]);
      sum += apart;
      most = Math.max(most, apart);
    }
    if (most > far) ++farPixels;
  }
  return { mean: sum / (count * 3), farShare: farPixels / count };
}

export const readPngFile = (path) => readPng(readFileSync(path));

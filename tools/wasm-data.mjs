// Joins a WebAssembly module's data segments into one, in place:
//   node tools/wasm-data.mjs MODULE.wasm ...
// The linker's optimiser splits the static data wherever a run of zeros saves bytes, which for
// this app's tables of rows makes well over a thousand segments of a few bytes each. Each costs a
// header of offset and length that compresses badly, so the module is larger gzipped, as it is
// served, than with one segment that keeps the zeros. The memory the module starts with is the
// same byte for byte: the gaps were zeros, and the joined segment writes zeros there.
// A module with a segment that is not an active one of memory 0 at a constant offset is left as
// it is. Imported, it runs nothing: joinDataSegments returns the joined bytes.
import { readFileSync, writeFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const DATA = 11;
const DATA_COUNT = 12;

function readUnsigned(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    if (byte === undefined) throw new Error("the module ends inside a number");
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}

function unsigned(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value) byte |= 0x80;
    out.push(byte);
  } while (value);
  return out;
}

// An i32.const's immediate, signed LEB128; the offsets here are addresses below 2^31.
function signed(value) {
  const out = [];
  for (;;) {
    const byte = value & 0x7f;
    value >>= 7;
    if ((value === 0 && !(byte & 0x40)) || (value === -1 && byte & 0x40)) {
      out.push(byte);
      return out;
    }
    out.push(byte | 0x80);
  }
}

function readSigned(bytes, at) {
  let value = 0;
  let shift = 0;
  let byte;
  do {
    byte = bytes[at++];
    if (byte === undefined) throw new Error("the module ends inside a number");
    value |= (byte & 0x7f) << shift;
    shift += 7;
  } while (byte & 0x80);
  if (shift < 32 && byte & 0x40) value |= -1 << shift;
  return [value, at];
}

// The active segments of memory 0 at constant offsets, or null when the section holds another
// kind.
function segmentsOf(body) {
  let [count, at] = readUnsigned(body, 0);
  const segments = [];
  while (count--) {
    let flags;
    [flags, at] = readUnsigned(body, at);
    if (flags !== 0 || body[at] !== 0x41) return null;  // passive, another memory, or not i32.const
    let offset;
    [offset, at] = readSigned(body, at + 1);
    if (body[at] !== 0x0b) return null;  // an expression longer than one constant
    let size;
    [size, at] = readUnsigned(body, at + 1);
    segments.push({ offset, bytes: body.subarray(at, at + size) });
    at += size;
  }
  return at === body.length ? segments : null;
}

function section(id, content) {
  return [Buffer.from([id, ...unsigned(content.length)]), content];
}

// The data section's body with its segments as one, or null when it cannot be joined or holds
// one segment already.
function joinedData(body) {
  const segments = segmentsOf(body);
  if (!segments || segments.length < 2) return null;
  const low = Math.min(...segments.map((s) => s.offset));
  const high = Math.max(...segments.map((s) => s.offset + s.bytes.length));
  const memory = Buffer.alloc(high - low);
  for (const s of segments) s.bytes.copy(memory, s.offset - low);
  const head = Buffer.from([...unsigned(1), 0, 0x41, ...signed(low), 0x0b, ...unsigned(memory.length)]);
  return Buffer.concat([head, memory]);
}

export function joinDataSegments(module) {
  const bytes = Buffer.from(module);
  if (bytes.readUInt32LE(0) !== 0x6d736100) throw new Error("not a WebAssembly module");
  const sections = [];
  for (let at = 8; at < bytes.length;) {
    const start = at;
    const id = bytes[at];
    let size;
    [size, at] = readUnsigned(bytes, at + 1);
    sections.push({ id, body: bytes.subarray(at, at + size), whole: bytes.subarray(start, at + size) });
    at += size;
  }
  const data = sections.find((s) => s.id === DATA);
  const joined = data ? joinedData(data.body) : null;
  if (!joined) return bytes;
  // The data count section, before the code, says how many segments the data section holds.
  const parts = sections.map(({ id, whole }) => {
    if (id === DATA) return section(DATA, joined);
    if (id === DATA_COUNT) return section(DATA_COUNT, Buffer.from(unsigned(1)));
    return [whole];
  });
  return Buffer.concat([bytes.subarray(0, 8), ...parts.flat()]);
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const files = process.argv.slice(2);
  if (!files.length) {
    console.error("usage: wasm-data.mjs MODULE.wasm ...");
    process.exit(2);
  }
  for (const file of files) {
    const joined = joinDataSegments(readFileSync(file));
    if (!WebAssembly.validate(joined)) {
      console.error(`wasm-data: ${file}: the joined module does not validate`);
      process.exit(1);
    }
    writeFileSync(file, joined);
  }
}

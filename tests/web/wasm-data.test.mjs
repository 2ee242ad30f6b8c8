// Joining a module's data segments (tools/wasm-data.mjs): the module starts with the same memory,
// holds one segment, and a module it cannot join safely is left as it was.
import { test } from "node:test";
import assert from "node:assert/strict";
import { joinDataSegments } from "../../tools/wasm-data.mjs";

const section = (id, bytes) => [id, bytes.length, ...bytes];
const text = (s) => [...Buffer.from(s)];
// A module with one page of memory, exported, and the given data segments (each [flags and
// offset expression bytes, payload]); with a data count section when `counted`.
function moduleWith(segments, counted = true) {
  const data = [segments.length, ...segments.flatMap(([head, payload]) => [...head, payload.length, ...payload])];
  return Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(5, [1, 0x00, 1]),
    ...section(7, [1, 6, ...text("memory"), 0x02, 0]),
    ...(counted ? section(12, [segments.length]) : []),
    ...section(11, data),
  ]);
}
const at = (offset) => [0x00, 0x41, ...(offset < 64 ? [offset] : [offset & 0x7f | 0x80, offset >> 7]), 0x0b];

async function memoryOf(bytes) {
  const { instance } = await WebAssembly.instantiate(bytes);
  return Buffer.from(instance.exports.memory.buffer);
}

test("the joined module starts with the same memory from one segment", async () => {
  for (const counted of [true, false]) {
    const original = moduleWith([[at(16), text("abc")], [at(40), text("de")], [at(200), [0, 0, 7]], [at(8), [9]]], counted);
    const joined = joinDataSegments(original);
    assert.ok(WebAssembly.validate(joined));
    assert.deepEqual(await memoryOf(joined), await memoryOf(original));
    // The data section, last, is one segment: memory from offset 8 to 203, the zeros kept.
    const memory = await memoryOf(original);
    const segment = Buffer.concat([Buffer.from([1, 0x00, 0x41, 8, 0x0b, 195 & 0x7f | 0x80, 195 >> 7]), memory.subarray(8, 203)]);
    assert.deepEqual(joined.subarray(joined.length - segment.length), segment);
    if (counted) assert.ok(joined.includes(Buffer.from([12, 1, 1])), "the data count says one");
  }
});

test("a module with a passive segment, or with one segment, is left as it was", () => {
  const passive = moduleWith([[at(16), text("abc")], [[0x01], text("later")]]);
  assert.ok(WebAssembly.validate(passive));
  assert.deepEqual(joinDataSegments(passive), passive);
  const single = moduleWith([[at(16), text("abc")]]);
  assert.deepEqual(joinDataSegments(single), single);
  assert.throws(() => joinDataSegments(Buffer.from("not a module at all")), /not a WebAssembly module/);
});

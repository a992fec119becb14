// Compiles the smallest WebAssembly module by streaming, which Chromium
// does only when the server sends application/wasm, then says so.
(async () => {
  const { instance } = await WebAssembly.instantiateStreaming(fetch('empty.wasm'));
  const status = document.getElementById('status');
  status.textContent = instance instanceof WebAssembly.Instance ? 'WebAssembly を読み込みました' : '?';
  document.body.dataset.ready = 'yes';
})();

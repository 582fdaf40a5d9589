#!/usr/bin/env node
// Serves the web game's folder as a web server would: the right types (application/wasm among
// them) and gzip for clients that take it, so the download can be measured as a phone gets it.
// Usage: serve_web.js DIR [--host ADDR] [--port N]   (port 0 picks a free one)
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.css': 'text/css; charset=utf-8',
};
const defaultPort = 8080;

function usage(problem) {
  console.error(`serve_web.js: ${problem}\nusage: serve_web.js DIR [--host ADDR] [--port N]`);
  process.exit(2);
}

function parseArguments(args) {
  const options = { root: null, host: '127.0.0.1', port: defaultPort };
  for (let i = 0; i < args.length; ++i) {
    const arg = args[i];
    if (arg === '--host' || arg === '--port') {
      if (i + 1 >= args.length) usage(`${arg} needs a value`);
      const value = args[++i];
      if (arg === '--host') {
        options.host = value;
      } else {
        if (!/^\d+$/.test(value) || Number(value) > 65535) usage(`no such port: ${value}`);
        options.port = Number(value);
      }
    } else if (options.root === null) {
      options.root = path.resolve(arg);
    } else {
      usage(`unexpected argument: ${arg}`);
    }
  }
  if (options.root === null) usage('which folder?');
  if (!fs.existsSync(path.join(options.root, 'index.html'))) {
    usage(`${options.root} holds no index.html: build the web game first`);
  }
  return options;
}

// Files are compressed once and kept, until they change.
const compressed = new Map();
function gzipped(file, stat, bytes) {
  const known = compressed.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.bytes;
  const packed = zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION });
  compressed.set(file, { mtimeMs: stat.mtimeMs, size: stat.size, bytes: packed });
  return packed;
}

function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch (error) {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  // Nothing outside the folder, however the path is spelled.
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

function networkAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((entry) => entry.family === 'IPv4' && !entry.internal)
    .map((entry) => entry.address);
}

function serve(options) {
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = fileFor(options.root, request.url);
    let stat = null;
    try {
      stat = file && fs.statSync(file);
    } catch (error) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      // Always asked again, so a rebuilt game shows on the next reload.
      'Cache-Control': 'no-cache',
    };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = gzipped(file, stat, body);
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.on('error', (error) => {
    console.error(`serve_web.js: cannot serve on ${options.host}:${options.port}: ${error.message}`);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const { port } = server.address();
    const host = options.host.includes(':') ? `[${options.host}]` : options.host;
    console.log(`Serving the game on http://${host}:${port}/`);
    // Every address means every network this machine is on: say what a phone would open.
    if (options.host === '0.0.0.0' || options.host === '::') {
      for (const address of networkAddresses()) {
        console.log(`  on this machine's network: http://${address}:${port}/`);
      }
    }
  });
}

serve(parseArguments(process.argv.slice(2)));

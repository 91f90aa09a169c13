// SPDX-License-Identifier: MIT
// Servers on 127.0.0.1 for the page's tests and benchmark: a static server of
// a folder, whose stop() closes its port and every connection, so that the
// page's requests then fail as they do without a network; and a listener
// that accepts every connection and never answers, as a weak signal does.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const path = require('node:path');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.json': 'application/json',
};

// Listening on a port (0: any free one); resolves with the server.
function listen(server, port) {
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server));
    });
}

class LocalServer {
    constructor(folder) {
        this.folder = folder;
        this.server = http.createServer((request, response) => this.answer(request, response));
    }

    get url() { return `http://127.0.0.1:${this.port}/`; }

    async start(port = 0) {
        await listen(this.server, port);
        this.port = this.server.address().port;
        return this;
    }

    answer(request, response) {
        const name = decodeURIComponent(new URL(request.url, this.url).pathname).slice(1) || 'index.html';
        const file = path.join(this.folder, name);
        if (!file.startsWith(this.folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404, {'Content-Type': TYPES['.html']});
            response.end('<!DOCTYPE html><title>Not found</title><p>No such file.');
            return;
        }
        response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
        response.end(fs.readFileSync(file));
    }

    stop() {
        if (!this.server.listening) return Promise.resolve();
        const closed = new Promise((resolve) => this.server.close(resolve));
        this.server.closeAllConnections();
        return closed;
    }
}

class SilentServer {
    constructor() {
        this.held = new Set();
        this.server = net.createServer((connection) => {
            this.held.add(connection);
            connection.on('error', () => {});
        });
    }

    async start(port) {
        await listen(this.server, port);
        return this;
    }

    stop() {
        for (const connection of this.held) connection.destroy();
        return new Promise((resolve) => this.server.close(resolve));
    }
}

module.exports = {
    LocalServer,
    SilentServer
};
